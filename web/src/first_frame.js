// The window's first frame, as the build writes it into the page so that the first paint
// shows it without waiting for the core: the start-up caption, the controls built from the
// core's design table with their texts, their places as style rules (the page's policy
// allows no style attribute), the triangle's description, and the drawing, an SVG layer
// that the page draws anew once the core is ready in the browser. The build runs it under
// Node with the very core the page loads.
import { designRules, stackedMedia } from './design_style.js';
import { controlsMarkup, drawingMarkup, drawingSize } from './markup.js';
import { triangleDescription, wording } from './texts.js';

// How wide the background is shown, for the browser's choice between its sizes: never
// wider than designed, and on a screen narrower than the client area (a phone, upright or
// scaled) at most the screen's width in the design's proportion. A phone held upright at
// a pixel ratio under two so gets the smaller picture, where a ratio alone would not.
function pictureSizes(form) {
    const [client] = form.client;
    const [picture] = form.background;
    const designed = picture / form.twipsPerPixel;
    const proportion = ((100 * picture) / client).toFixed(2);
    return `(max-width: ${client / form.twipsPerPixel}px) ${proportion}vw, ${designed}px`;
}

// The first frame of `core` (a Core) in the language of `texts`, with the controls of
// `form`, the core's design unless another is given: the page template's slots it fills
// (a string is text, { html } markup), the style rules that place the controls, and the
// media query of the stacked layout.
export function firstFrame(core, texts, form = core.form()) {
    const words = wording(form.controls, texts);
    const caption = core.startupCaption();
    const [width, height] = form.client.map((twips) => twips / form.twipsPerPixel);
    const size = drawingSize(width, height);
    return {
        slots: {
            lang: texts.language,
            caption,
            vertices: triangleDescription(texts, core.vertices()),
            'failure-ok': words['failure-ok'].text,
            'drawing-label': words.drawing['aria-label'],
            'drawing-width': size.width,
            'drawing-height': size.height,
            'drawing-view-box': size.viewBox,
            drawing: { html: drawingMarkup(core.drawing(...form.client), form.twipsPerPixel) },
            'twips-per-pixel': form.twipsPerPixel,
            'picture-sizes': pictureSizes(form),
            controls: { html: controlsMarkup(form.controls, words) },
        },
        rules: designRules(form),
        stacked: stackedMedia(form),
    };
}
