// The page's first frame as the build writes it: the controls stand where the core's design
// table puts them, so a control moved in the core's table moves in the page as built, and
// the site holds the style rules of the core it was built with. Under Node, with the
// site's core: no browser.
//   node --test tests/web/first_frame_test.mjs
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { loadCore } from '../../web/load_core.mjs';
import { firstFrame } from '../../web/src/first_frame.js';
import { Texts } from '../../web/src/texts.js';
import { CORE_BUILD } from './drivers.mjs';
import { SITE } from './page.mjs';

const core = await loadCore(CORE_BUILD);
const form = core.form();
const texts = new Texts({}, 'en');

// The style rules by selector, each as { property: value }.
function ruleMap(rules) {
    return new Map(rules.split('\n').map((rule) => {
        const [, selector, body] = /^(.+?)\{(.*)\}$/.exec(rule);
        return [selector, Object.fromEntries(body.split(';').map((item) => item.split(':')))];
    }));
}

// Where a place of the design table ([left, top, width, height] in twips) stands in CSS.
function placed(place) {
    const [left, top, width, height] = place.map((twips) => `${twips / form.twipsPerPixel}px`);
    return { '--left': left, '--top': top, '--width': width, '--height': height };
}

function placeOf(properties) {
    const { '--left': left, '--top': top, '--width': width, '--height': height } = properties;
    return { '--left': left, '--top': top, '--width': width, '--height': height };
}

test('the site as built holds the style rules of its core\'s design', async () => {
    const page = await readFile(path.join(SITE, 'index.html'), 'utf8');
    const { rules } = firstFrame(core, texts);
    assert.ok(page.includes(rules), 'the design rules in the page\'s stylesheet');
});

test('a control moved in the core\'s table moves in the first frame; the others stay', () => {
    // cmd_skala 1200 twips left and 2400 down, as a changed design would put it.
    const moved = structuredClone(form);
    const skala = moved.controls.find((control) => control.name === 'cmd_skala');
    skala.place[0] -= 1200;
    skala.place[1] += 2400;
    const designed = ruleMap(firstFrame(core, texts).rules);
    const built = firstFrame(core, texts, moved);
    const rules = ruleMap(built.rules);
    assert.deepEqual(placeOf(rules.get('#cmd_skala')), placed(skala.place));
    assert.deepEqual(placeOf(rules.get('#cmd_skala')),
        { '--left': '576px', '--top': '216px', '--width': '65px', '--height': '25px' });
    assert.notDeepEqual(placeOf(rules.get('#cmd_skala')), placeOf(designed.get('#cmd_skala')));
    const sx = form.controls.find((control) => control.name === 'sx');
    assert.deepEqual(placeOf(rules.get('#sx')), placed(sx.place));
    assert.deepEqual(rules.get('#sx'), designed.get('#sx'));
    // The markup keeps it in its place in the tab order, placed by its rule alone.
    const ids = [...built.slots.controls.html.matchAll(/<(?:button|input|div)\b[^>]*\bid="([^"]+)"/g)]
        .map(([, id]) => id);
    assert.deepEqual(ids, form.controls.map((control) => control.name));
    assert.doesNotMatch(built.slots.controls.html, /style=/);
});
