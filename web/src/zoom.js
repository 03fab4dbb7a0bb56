// On a phone held upright the drawing alone zooms, from 1x to 4x, about the point touched:
// two fingers spread or pinch it, and a double tap zooms in a step (2x, 4x) or, at 4x,
// back out. The picture and the drawing's layer are scaled and moved together and cut to
// the drawing's place, so the panel and the log below stay as they are. The read-out
// goes through the picture's shown place and scale, as at 1x (Page.readOut), and stays
// exact. Zoomed, one finger moves the drawing instead of the page. A feature of the page
// (see page.js).
import { stacked } from './page.js';

const LARGEST = 4;
// Two taps are one double tap when the second comes this soon after the first, this near.
const DOUBLE_TAP_MS = 300;
const DOUBLE_TAP_PIXELS = 24;
// A finger that moves farther than this is no tap.
const TAP_PIXELS = 10;

const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);
const middle = (a, b) => ({ x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 });

export class DrawingZoom {
    constructor(client, picture) {
        this.client = client;
        this.picture = picture;
        this.scale = 1;
        this.shift = { x: 0, y: 0 };
        // The fingers on the drawing, by pointer: where each went down and is now.
        this.fingers = new Map();
        this.gesture = null;
        this.lastTap = null;
    }

    adopt(page) {
        this.form = page.form;
        this.layers = [this.picture, page.drawing];
        const listen = (type, handler) => this.picture.addEventListener(type, handler);
        listen('pointerdown', (event) => this.down(event));
        listen('pointermove', (event) => this.move(event));
        listen('pointerup', (event) => this.up(event, true));
        listen('pointercancel', (event) => this.up(event, false));
    }

    // A new layout: the drawing shows whole again.
    resized() {
        this.fingers.clear();
        this.gesture = null;
        this.zoom(1, { x: 0, y: 0 });
    }

    // The drawing's place on the screen unzoomed: its corner, width and height.
    area() {
        const box = this.client.getBoundingClientRect();
        const [width, height] = this.form.client;
        return { left: box.left, top: box.top, width: this.client.clientWidth,
            height: (this.client.clientWidth * height) / width };
    }

    // A point on the screen as a point of the drawing unzoomed, from its corner.
    unzoomed(point, area) {
        return { x: (point.x - area.left - this.shift.x) / this.scale,
            y: (point.y - area.top - this.shift.y) / this.scale };
    }

    // Zoomed by `scale` with the drawing's point `at` (unzoomed) under the screen's point
    // `point`, kept within the drawing's place.
    zoomAbout(scale, at, point, area) {
        const clamped = Math.min(LARGEST, Math.max(1, scale));
        const keep = (shift, size) => Math.min(0, Math.max(size - size * clamped, shift));
        this.zoom(clamped, {
            x: keep(point.x - area.left - at.x * clamped, area.width),
            y: keep(point.y - area.top - at.y * clamped, area.height),
        });
    }

    zoom(scale, shift) {
        this.scale = scale;
        this.shift = shift;
        const whole = scale === 1;
        this.client.classList.toggle('zoomed', !whole);
        if (whole) {
            for (const layer of this.layers ?? []) {
                layer.style.transform = '';
                layer.style.clipPath = '';
            }
            return;
        }
        const area = this.area();
        const [pictureWidth, pictureHeight] = this.form.background
            .map((twips) => (area.width * twips) / this.form.client[0]);
        const sizes = [[pictureWidth, pictureHeight], [area.width, area.height]];
        // Cut, in the layer's own pixels, to what lies over the drawing's place.
        const top = -shift.y / scale;
        const left = -shift.x / scale;
        this.layers.forEach((layer, index) => {
            const [width, height] = sizes[index];
            const right = width - (area.width - shift.x) / scale;
            const bottom = height - (area.height - shift.y) / scale;
            layer.style.transform = `translate(${shift.x}px, ${shift.y}px) scale(${scale})`;
            layer.style.clipPath = `inset(${top}px ${right}px ${bottom}px ${left}px)`;
        });
    }

    down(event) {
        if (event.pointerType !== 'touch' || !stacked(this.client)) return;
        const point = { x: event.clientX, y: event.clientY };
        this.fingers.set(event.pointerId, { start: point, now: point, time: event.timeStamp });
        this.begin();
    }

    // What the fingers on the drawing do from now: two pinch, one moves a zoomed drawing.
    begin() {
        const area = this.area();
        const fingers = [...this.fingers.values()];
        if (fingers.length === 2) {
            const centre = middle(fingers[0].now, fingers[1].now);
            this.gesture = { kind: 'pinch', area, scale: this.scale,
                spread: distance(fingers[0].now, fingers[1].now) || 1,
                at: this.unzoomed(centre, area) };
        } else if (fingers.length === 1 && this.scale > 1) {
            this.gesture = { kind: 'move', area, at: this.unzoomed(fingers[0].now, area) };
        } else {
            this.gesture = null;
        }
    }

    move(event) {
        const finger = this.fingers.get(event.pointerId);
        if (!finger) return;
        finger.now = { x: event.clientX, y: event.clientY };
        const gesture = this.gesture;
        if (!gesture) return;
        const fingers = [...this.fingers.values()];
        if (gesture.kind === 'pinch') {
            const scale = (gesture.scale * distance(fingers[0].now, fingers[1].now)) / gesture.spread;
            this.zoomAbout(scale, gesture.at, middle(fingers[0].now, fingers[1].now), gesture.area);
        } else {
            this.zoomAbout(this.scale, gesture.at, fingers[0].now, gesture.area);
        }
    }

    up(event, lifted) {
        const finger = this.fingers.get(event.pointerId);
        if (!finger) return;
        this.fingers.delete(event.pointerId);
        const wasPinch = this.gesture?.kind === 'pinch';
        this.begin();
        if (!lifted || wasPinch || this.fingers.size > 0) {
            this.lastTap = null;
            return;
        }
        if (distance(finger.start, finger.now) > TAP_PIXELS) return;
        const tap = { point: finger.now, time: event.timeStamp };
        const last = this.lastTap;
        if (last && tap.time - last.time <= DOUBLE_TAP_MS
            && distance(tap.point, last.point) <= DOUBLE_TAP_PIXELS) {
            this.lastTap = null;
            this.doubleTap(tap.point);
        } else {
            this.lastTap = tap;
        }
    }

    // A step in, about the point tapped; at the largest, back to the whole drawing.
    doubleTap(point) {
        const area = this.area();
        const next = this.scale >= LARGEST ? 1 : Math.min(LARGEST, 2 ** Math.floor(Math.log2(this.scale) + 1));
        this.zoomAbout(next, this.unzoomed(point, area), point, area);
    }
}
