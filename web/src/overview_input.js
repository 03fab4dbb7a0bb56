// What a teacher hands the overview, as the bytes the core reads: the text pasted or typed
// into the box, or files opened or dropped, joined one after the other. Nothing is read
// whole: the core reads at most `largest` bytes (kLargestChat) and says what it left
// out, so one byte more than that is all it needs to know that there was more. A file of
// a gigabyte is read no further.

const encoder = new TextEncoder();

// The text as UTF-8, cut after largest + 1 bytes.
export function textBytes(text, largest) {
    const room = new Uint8Array(Math.min(largest + 1, text.length * 3));
    const { written } = encoder.encodeInto(text, room);
    return room.subarray(0, written);
}

// The files' bytes, each after the one before it on a line of its own, together cut after
// largest + 1 bytes: a file is read only as far as that.
export async function filesBytes(files, largest) {
    const budget = largest + 1;
    const parts = [];
    let size = 0;
    for (const file of files) {
        if (size >= budget) break;
        if (parts.length) {
            parts.push(new Uint8Array([10]));
            size += 1;
        }
        const part = new Uint8Array(await file.slice(0, budget - size).arrayBuffer());
        parts.push(part);
        size += part.length;
    }
    const joined = new Uint8Array(Math.min(size, budget));
    let at = 0;
    for (const part of parts) {
        const kept = part.subarray(0, joined.length - at);
        joined.set(kept, at);
        at += kept.length;
    }
    return joined;
}
