// A teacher's link hands out a task: the page starts with the texts its query gives in
// the boxes, each named after its box without "txt_" (?sudut=90, ?trx=2&try=1), and
// ?refleksi=x or ?refleksi=y selects the option with that caption. It only fills: a value
// is text in a box, never markup, and nothing is clicked. A name that is unknown or given
// twice, and a value too long or holding a control character, which no keyboard types
// into a box, are left out.

// The longest text a link may put in a box: far more than any number a student types
// (-1.7976931348623157e308 is 23 characters), far less than a hostile address holds.
const LONGEST_LINK_TEXT = 64;

export function fillFromLink(client, search) {
    const query = new URLSearchParams(search);
    const given = (name) => {
        const values = query.getAll(name);
        if (values.length !== 1) return null;
        const [value] = values;
        return [...value].length <= LONGEST_LINK_TEXT && !/\p{Cc}/u.test(value) ? value : null;
    };
    for (const box of client.querySelectorAll('input[type="text"]')) {
        const value = given(box.id.replace(/^txt_/, ''));
        if (value !== null) box.value = value;
    }
    const axis = given('refleksi');
    for (const option of client.querySelectorAll('input[type="radio"]')) {
        if (axis !== null && option.closest('label').textContent.trim().toLowerCase() === axis)
            option.checked = true;
    }
}
