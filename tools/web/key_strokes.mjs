// Key strokes as the page driver sends them, over either browser's automation.

// The keys named here as WebDriver BiDi knows them; a character is its own key.
const BIDI_KEYS = { Control: '\uE009', KeyA: 'a', Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007' };

// Sends key strokes to `page`, in order: ['down', KEY], ['up', KEY], or ['text', CHARACTER] for a
// character as keyboard.type types it (a key press where the keyboard has the key, else
// the character as text). The strokes go out together, without waiting for one to be
// handled before the next is sent, as puppeteer's own click sends its move, press and
// release: the page takes them in the order sent, as from quick fingers. Over WebDriver
// BiDi they are one action sequence, as its keyboard.type sends a text (commands sent
// one after the other without waiting are each held back a frame there).
export async function sendStrokes(page, strokes) {
    const keyboard = page.keyboard;
    const context = page.mainFrame().browsingContext;
    if (page.browser().protocol === 'cdp') {
        await Promise.all(strokes.map(([kind, key]) => {
            if (kind === 'down') return keyboard.down(key);
            if (kind === 'up') return keyboard.up(key);
            return keyboard.charIsKey(key)
                ? Promise.all([keyboard.down(key), keyboard.up(key)])
                : keyboard.sendCharacter(key);
        }));
    } else if (typeof context?.performActions === 'function') {
        const value = (key) => BIDI_KEYS[key] ?? key;
        await context.performActions([{
            type: 'key',
            id: '__puppeteer_keyboard',
            actions: strokes.flatMap(([kind, key]) => (kind === 'text'
                ? [{ type: 'keyDown', value: key }, { type: 'keyUp', value: key }]
                : [{ type: kind === 'down' ? 'keyDown' : 'keyUp', value: value(key) }])),
        }]);
    } else {
        for (const [kind, key] of strokes) {
            if (kind === 'down') await keyboard.down(key);
            else if (kind === 'up') await keyboard.up(key);
            else await keyboard.type(key);
        }
    }
}
