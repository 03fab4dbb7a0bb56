// ESLint over every JavaScript file of the project: npx eslint (./run-tests runs it as lint_js).
import js from '@eslint/js';
import globals from 'globals';

export default [
    { ignores: ['build*/', 'node_modules/'] },
    js.configs.recommended,
    {
        // The page's modules (web/src/), which the build bundles and partly runs under Node.
        files: ['web/**/*.js'],
        languageOptions: {
            sourceType: 'module',
            globals: globals.browser,
        },
    },
    {
        // Node scripts. Those that drive the page hand functions to page.evaluate, which run
        // in the browser, so the browser's names are known there as well.
        files: ['**/*.mjs', 'tools/web-replay'],
        languageOptions: {
            sourceType: 'module',
            globals: { ...globals.node, ...globals.browser },
        },
    },
    {
        files: ['eslint.config.js'],
        languageOptions: { sourceType: 'module' },
    },
];
