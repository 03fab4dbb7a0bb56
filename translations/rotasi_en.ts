<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Moves, scales, mirrors, turns and shears a right triangle on Cartesian axes, to teach two-dimensional geometric transformations.</source>
        <translation>Moves, scales, mirrors, turns and shears a right triangle on Cartesian axes, to teach two-dimensional geometric transformations.</translation>
    </message>
    <message>
        <source>rotasi: there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>rotasi: there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).</translation>
    </message>
    <message>
        <source>rotasi: the display %1 cannot be reached, so there is nowhere to show the window.</source>
        <translation>rotasi: the display %1 cannot be reached, so there is nowhere to show the window.</translation>
    </message>
    <message>
        <source>Opens the class overview with the files given: chat exports or text files of links, read together.</source>
        <translation>Opens the class overview with the files given: chat exports or text files of links, read together.</translation>
    </message>
    <message>
        <source>The page&apos;s whole address (http://... or https://...), which the links made start with, so that a phone can open their QR codes.</source>
        <translation>The page&apos;s whole address (http://... or https://...), which the links made start with, so that a phone can open their QR codes.</translation>
    </message>
    <message>
        <source>A teacher&apos;s link to the page, or its query alone (?sudut=90, ?target=...&amp;langkah=...): fills the boxes and opens its task. With --rekap, the files to read instead.</source>
        <translation>A teacher&apos;s link to the page, or its query alone (?sudut=90, ?target=...&amp;langkah=...): fills the boxes and opens its task. With --rekap, the files to read instead.</translation>
    </message>
    <message>
        <source>rotasi: --page needs the page&apos;s whole address, such as https://example.sch.id/rotasi/, not &apos;%1&apos;.</source>
        <translation>rotasi: --page needs the page&apos;s whole address, such as https://example.sch.id/rotasi/, not &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>a number is too large</source>
        <comment>overflow</comment>
        <translation>a number is too large</translation>
    </message>
    <message>
        <source>a calculation has no valid result</source>
        <comment>invalid</comment>
        <translation>a calculation has no valid result</translation>
    </message>
    <message>
        <source>a division by zero</source>
        <comment>division-by-zero</comment>
        <translation>a division by zero</translation>
    </message>
    <message>
        <source>%1 could not be done: %2. The triangle was not changed.</source>
        <comment>message</comment>
        <extracomment>%1 is the operation&apos;s button caption, %2 the cause.</extracomment>
        <translation>%1 could not be done: %2. The triangle was not changed.</translation>
    </message>
    <message>
        <source>%1 could not be done with the number in box “%2”: %3. The triangle was not changed.</source>
        <comment>message with box</comment>
        <extracomment>%1 is the operation&apos;s button caption, %2 the box&apos;s placeholder, %3 the cause.</extracomment>
        <translation>%1 could not be done with the number in box “%2”: %3. The triangle was not changed.</translation>
    </message>
    <message>
        <source>%1 could not be done</source>
        <comment>title</comment>
        <extracomment>%1 is the operation&apos;s button caption.</extracomment>
        <translation>%1 could not be done</translation>
    </message>
    <message>
        <source>Pointer read-out</source>
        <comment>read-out</comment>
        <translation>Pointer read-out</translation>
    </message>
    <message>
        <source>the matrix has determinant 0, so it has no inverse</source>
        <comment>singular</comment>
        <translation>the matrix has determinant 0, so it has no inverse</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Read as %1. To mean %2, type %3.</source>
        <comment>decimal comma</comment>
        <extracomment>%1 is the number as read, %2 the number as typed with a decimal comma, %3 the same number with a decimal point.</extracomment>
        <translation>Read as %1. To mean %2, type %3.</translation>
    </message>
    <message>
        <source>Read as %1; “%2” is ignored.</source>
        <comment>trailing text</comment>
        <extracomment>%1 is the number as read, %2 what follows it in the box.</extracomment>
        <translation>Read as %1; “%2” is ignored.</translation>
    </message>
    <message>
        <source>Read as 0: the text does not begin with a number.</source>
        <comment>no number</comment>
        <translation>Read as 0: the text does not begin with a number.</translation>
    </message>
    <message>
        <source>Read as 0: the text does not begin with a number. Type just the number, such as %1.</source>
        <comment>no number, one further on</comment>
        <extracomment>%1 is a number found further on in the box, or the value of a fraction sign.</extracomment>
        <translation>Read as 0: the text does not begin with a number. Type just the number, such as %1.</translation>
    </message>
</context>
<context>
    <name>More</name>
    <message>
        <source>More transformations</source>
        <comment>title</comment>
        <translation>More transformations</translation>
    </message>
    <message>
        <source>Reflect in y = x</source>
        <comment>cmd_cermin_yx</comment>
        <translation>Reflect in y = x</translation>
    </message>
    <message>
        <source>Reflect in y = −x</source>
        <comment>cmd_cermin_ymx</comment>
        <translation>Reflect in y = −x</translation>
    </message>
    <message>
        <source>h</source>
        <comment>txt_h</comment>
        <translation>h</translation>
    </message>
    <message>
        <source>Reflect in x = h</source>
        <comment>cmd_cermin_x</comment>
        <translation>Reflect in x = h</translation>
    </message>
    <message>
        <source>k</source>
        <comment>txt_k</comment>
        <translation>k</translation>
    </message>
    <message>
        <source>Reflect in y = k</source>
        <comment>cmd_cermin_y</comment>
        <translation>Reflect in y = k</translation>
    </message>
    <message>
        <source>a</source>
        <comment>txt_pa</comment>
        <translation>a</translation>
    </message>
    <message>
        <source>b</source>
        <comment>txt_pb</comment>
        <translation>b</translation>
    </message>
    <message>
        <source>Reflect in P(a, b)</source>
        <comment>cmd_cermin_p</comment>
        <translation>Reflect in P(a, b)</translation>
    </message>
    <message>
        <source>Rotate about P</source>
        <comment>cmd_rotasi_p</comment>
        <translation>Rotate about P</translation>
    </message>
    <message>
        <source>factor</source>
        <comment>txt_faktor</comment>
        <translation>factor</translation>
    </message>
    <message>
        <source>Dilate about P</source>
        <comment>cmd_dilatasi</comment>
        <translation>Dilate about P</translation>
    </message>
    <message>
        <source>a</source>
        <comment>txt_ma</comment>
        <translation>a</translation>
    </message>
    <message>
        <source>b</source>
        <comment>txt_mb</comment>
        <translation>b</translation>
    </message>
    <message>
        <source>e</source>
        <comment>txt_me</comment>
        <translation>e</translation>
    </message>
    <message>
        <source>Matrix</source>
        <comment>cmd_matriks</comment>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>c</source>
        <comment>txt_mc</comment>
        <translation>c</translation>
    </message>
    <message>
        <source>d</source>
        <comment>txt_md</comment>
        <translation>d</translation>
    </message>
    <message>
        <source>f</source>
        <comment>txt_mf</comment>
        <translation>f</translation>
    </message>
    <message>
        <source>Inverse</source>
        <comment>cmd_balikan</comment>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>A x</source>
        <comment>txt_ax</comment>
        <translation>A x</translation>
    </message>
    <message>
        <source>A y</source>
        <comment>txt_ay</comment>
        <translation>A y</translation>
    </message>
    <message>
        <source>B x</source>
        <comment>txt_bx</comment>
        <translation>B x</translation>
    </message>
    <message>
        <source>B y</source>
        <comment>txt_by</comment>
        <translation>B y</translation>
    </message>
    <message>
        <source>C x</source>
        <comment>txt_cx</comment>
        <translation>C x</translation>
    </message>
    <message>
        <source>C y</source>
        <comment>txt_cy</comment>
        <translation>C y</translation>
    </message>
    <message>
        <source>Start triangle</source>
        <comment>cmd_awal</comment>
        <translation>Start triangle</translation>
    </message>
    <message>
        <source>θ°</source>
        <comment>txt_sudut_p</comment>
        <translation>θ°</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>%1 of %2 reached it.</source>
        <comment>reached</comment>
        <extracomment>Above a task&apos;s table: %1 students of the %2 in it reached the target.</extracomment>
        <translation>%1 of %2 reached it.</translation>
    </message>
    <message>
        <source>Steps sent without a target</source>
        <comment>no target</comment>
        <translation>Steps sent without a target</translation>
    </message>
    <message>
        <source>—</source>
        <comment>no name</comment>
        <translation>—</translation>
    </message>
    <message>
        <source>the date could not be read</source>
        <comment>date unreadable</comment>
        <translation>the date could not be read</translation>
    </message>
    <message>
        <source>The text is longer than %1 MB: only its first %1 MB were read.</source>
        <comment>too large</comment>
        <extracomment>%1 is the most that is read, in megabytes.</extracomment>
        <translation>The text is longer than %1 MB: only its first %1 MB were read.</translation>
    </message>
    <message>
        <source>This is not a text file, so nothing was read from it.</source>
        <comment>not text</comment>
        <translation>This is not a text file, so nothing was read from it.</translation>
    </message>
    <message>
        <source>%1 more links were left out: only the first %2 are shown.</source>
        <comment>too many links</comment>
        <extracomment>%1 is how many links were left out, %2 how many are shown.</extracomment>
        <translation>%1 more links were left out: only the first %2 are shown.</translation>
    </message>
    <message>
        <source>No link to a task or to steps was found in it.</source>
        <comment>no links</comment>
        <translation>No link to a task or to steps was found in it.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>name column</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sent</source>
        <comment>sent column</comment>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Steps</source>
        <comment>steps column</comment>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Verdict</source>
        <comment>verdict column</comment>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Farthest corner (twips)</source>
        <comment>farthest column</comment>
        <translation>Farthest corner (twips)</translation>
    </message>
    <message>
        <source>The steps</source>
        <comment>notation column</comment>
        <translation>The steps</translation>
    </message>
    <message>
        <source>Earlier tries: %1</source>
        <comment>earlier</comment>
        <extracomment>%1 is how many links the student sent before the latest.</extracomment>
        <translation>Earlier tries: %1</translation>
    </message>
    <message>
        <source>Class overview</source>
        <comment>title</comment>
        <translation>Class overview</translation>
    </message>
    <message>
        <source>Paste a chat, or the links the students sent, here:</source>
        <comment>paste</comment>
        <translation>Paste a chat, or the links the students sent, here:</translation>
    </message>
    <message>
        <source>Open files</source>
        <comment>open</comment>
        <translation>Open files</translation>
    </message>
    <message>
        <source>or drop chat exports (.txt) anywhere on this page.</source>
        <comment>drop</comment>
        <translation>or drop chat exports (.txt) anywhere on this page.</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>print</comment>
        <translation>Print</translation>
    </message>
    <message>
        <source>Read from: %1</source>
        <comment>files</comment>
        <extracomment>%1 lists the files read.</extracomment>
        <translation>Read from: %1</translation>
    </message>
    <message>
        <source>Target: %1</source>
        <comment>target</comment>
        <extracomment>%1 is the task&apos;s target, its corners.</extracomment>
        <translation>Target: %1</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>show steps</comment>
        <translation>Show</translation>
    </message>
    <message>
        <source>Open these steps in Rotasi</source>
        <comment>open replay</comment>
        <translation>Open these steps in Rotasi</translation>
    </message>
    <message>
        <source>Try %1</source>
        <comment>try</comment>
        <extracomment>%1 is the number of the try, counted from 1.</extracomment>
        <translation>Try %1</translation>
    </message>
    <message>
        <source>The overview could not be made: %1. Reload the page to try again.</source>
        <comment>not loaded</comment>
        <extracomment>%1 says why.</extracomment>
        <translation>The overview could not be made: %1. Reload the page to try again.</translation>
    </message>
</context>
<context>
    <name>OverviewWindow</name>
    <message>
        <source>Class overview</source>
        <comment>title</comment>
        <extracomment>The window that shows a whole class&apos;s answers read from a chat.</extracomment>
        <translation>Class overview</translation>
    </message>
    <message>
        <source>Paste the class chat or the links, drop chat exports here, or open them. Nothing is sent anywhere.</source>
        <comment>prompt</comment>
        <translation>Paste the class chat or the links, drop chat exports here, or open them. Nothing is sent anywhere.</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <extracomment>Reads the text on the clipboard.</extracomment>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Open…</source>
        <comment>open</comment>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Open chat exports or files of links</source>
        <comment>open title</comment>
        <translation>Open chat exports or files of links</translation>
    </message>
    <message>
        <source>Chat exports and text files (*.txt);;All files (*)</source>
        <comment>file filter</comment>
        <extracomment>The file dialog&apos;s choices; keep the patterns in brackets as they are.</extracomment>
        <translation>Chat exports and text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Reading…</source>
        <comment>reading</comment>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <comment>cannot open</comment>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1 could not be opened.</translation>
    </message>
    <message>
        <source>The overview could not be made from this text.</source>
        <comment>failed</comment>
        <translation>The overview could not be made from this text.</translation>
    </message>
    <message>
        <source>Target %1: %2</source>
        <comment>task heading</comment>
        <extracomment>Above a task&apos;s rows: %1 the target&apos;s corners, %2 how many reached it.</extracomment>
        <translation>Target %1: %2</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Transforms a triangle on Cartesian axes with the controls at the right.</source>
        <comment>Rotasi description</comment>
        <translation>Transforms a triangle on Cartesian axes with the controls at the right.</translation>
    </message>
    <message>
        <source>Cartesian plane</source>
        <comment>Image1 name</comment>
        <translation>Cartesian plane</translation>
    </message>
    <message>
        <source>Graph paper behind the red X and Y axes. Moving the pointer over it shows its position in the window title.</source>
        <comment>Image1 description</comment>
        <translation>Graph paper behind the red X and Y axes. Moving the pointer over it shows its position in the window title.</translation>
    </message>
    <message>
        <source>Geometry Team</source>
        <comment>Label1 name</comment>
        <extracomment>The credit line shown at the bottom right.</extracomment>
        <translation>Geometry Team</translation>
    </message>
    <message>
        <source>Who made this program</source>
        <comment>Label1 tooltip</comment>
        <translation>Who made this program</translation>
    </message>
    <message>
        <source>Who made this program.</source>
        <comment>Label1 description</comment>
        <translation>Who made this program.</translation>
    </message>
    <message>
        <source>Move the triangle x units right and y units up (one unit is 100 twips)</source>
        <comment>cmd_translasi tooltip</comment>
        <translation>Move the triangle x units right and y units up (one unit is 100 twips)</translation>
    </message>
    <message>
        <source>Moves the triangle by the two amounts beside it, in units of 100 twips.</source>
        <comment>cmd_translasi description</comment>
        <translation>Moves the triangle by the two amounts beside it, in units of 100 twips.</translation>
    </message>
    <message>
        <source>x</source>
        <comment>trx placeholder</comment>
        <translation>x</translation>
    </message>
    <message>
        <source>How far to move right, in units of 100 twips (negative: left)</source>
        <comment>trx tooltip</comment>
        <translation>How far to move right, in units of 100 twips (negative: left)</translation>
    </message>
    <message>
        <source>Translation x</source>
        <comment>trx name</comment>
        <translation>Translation x</translation>
    </message>
    <message>
        <source>How far to move the triangle right, in units of 100 twips. A negative number moves it left.</source>
        <comment>trx description</comment>
        <translation>How far to move the triangle right, in units of 100 twips. A negative number moves it left.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>try placeholder</comment>
        <translation>y</translation>
    </message>
    <message>
        <source>How far to move up, in units of 100 twips (negative: down)</source>
        <comment>try tooltip</comment>
        <translation>How far to move up, in units of 100 twips (negative: down)</translation>
    </message>
    <message>
        <source>Translation y</source>
        <comment>try name</comment>
        <translation>Translation y</translation>
    </message>
    <message>
        <source>How far to move the triangle up, in units of 100 twips. A negative number moves it down.</source>
        <comment>try description</comment>
        <translation>How far to move the triangle up, in units of 100 twips. A negative number moves it down.</translation>
    </message>
    <message>
        <source>Put the triangle back where it started</source>
        <comment>cmd_reset tooltip</comment>
        <translation>Put the triangle back where it started</translation>
    </message>
    <message>
        <source>Puts the triangle back where it started. The boxes keep their numbers.</source>
        <comment>cmd_reset description</comment>
        <translation>Puts the triangle back where it started. The boxes keep their numbers.</translation>
    </message>
    <message>
        <source>Scale the triangle about the origin by the factors x and y</source>
        <comment>cmd_skala tooltip</comment>
        <translation>Scale the triangle about the origin by the factors x and y</translation>
    </message>
    <message>
        <source>Scales the triangle about the origin by the two factors beside it.</source>
        <comment>cmd_skala description</comment>
        <translation>Scales the triangle about the origin by the two factors beside it.</translation>
    </message>
    <message>
        <source>x</source>
        <comment>sx placeholder</comment>
        <translation>x</translation>
    </message>
    <message>
        <source>Factor for widths, measured from the Y axis</source>
        <comment>sx tooltip</comment>
        <translation>Factor for widths, measured from the Y axis</translation>
    </message>
    <message>
        <source>Scale factor x</source>
        <comment>sx name</comment>
        <translation>Scale factor x</translation>
    </message>
    <message>
        <source>Factor for the triangle&apos;s width, measured from the Y axis.</source>
        <comment>sx description</comment>
        <translation>Factor for the triangle&apos;s width, measured from the Y axis.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>sy placeholder</comment>
        <translation>y</translation>
    </message>
    <message>
        <source>Factor for heights, measured from the X axis</source>
        <comment>sy tooltip</comment>
        <translation>Factor for heights, measured from the X axis</translation>
    </message>
    <message>
        <source>Scale factor y</source>
        <comment>sy name</comment>
        <translation>Scale factor y</translation>
    </message>
    <message>
        <source>Factor for the triangle&apos;s height, measured from the X axis.</source>
        <comment>sy description</comment>
        <translation>Factor for the triangle&apos;s height, measured from the X axis.</translation>
    </message>
    <message>
        <source>Mirror the triangle about the axis chosen at the left</source>
        <comment>cmd_refleksi tooltip</comment>
        <translation>Mirror the triangle about the axis chosen at the left</translation>
    </message>
    <message>
        <source>Mirrors the triangle about the axis chosen beside it; with none chosen nothing happens.</source>
        <comment>cmd_refleksi description</comment>
        <translation>Mirrors the triangle about the axis chosen beside it; with none chosen nothing happens.</translation>
    </message>
    <message>
        <source>Mirror about the X axis</source>
        <comment>Option1 tooltip</comment>
        <translation>Mirror about the X axis</translation>
    </message>
    <message>
        <source>Mirror about the X axis</source>
        <comment>Option1 name</comment>
        <translation>Mirror about the X axis</translation>
    </message>
    <message>
        <source>Choose to mirror the triangle about the X axis.</source>
        <comment>Option1 description</comment>
        <translation>Choose to mirror the triangle about the X axis.</translation>
    </message>
    <message>
        <source>Mirror about the Y axis</source>
        <comment>Option2 tooltip</comment>
        <translation>Mirror about the Y axis</translation>
    </message>
    <message>
        <source>Mirror about the Y axis</source>
        <comment>Option2 name</comment>
        <translation>Mirror about the Y axis</translation>
    </message>
    <message>
        <source>Choose to mirror the triangle about the Y axis.</source>
        <comment>Option2 description</comment>
        <translation>Choose to mirror the triangle about the Y axis.</translation>
    </message>
    <message>
        <source>Turn the triangle about the origin by the angle at the left</source>
        <comment>cmd_rotasi tooltip</comment>
        <translation>Turn the triangle about the origin by the angle at the left</translation>
    </message>
    <message>
        <source>Turns the triangle about the origin by the angle beside it.</source>
        <comment>cmd_rotasi description</comment>
        <translation>Turns the triangle about the origin by the angle beside it.</translation>
    </message>
    <message>
        <source>angle</source>
        <comment>txt_sudut placeholder</comment>
        <translation>angle</translation>
    </message>
    <message>
        <source>Angle in degrees; a positive angle turns counter-clockwise</source>
        <comment>txt_sudut tooltip</comment>
        <translation>Angle in degrees; a positive angle turns counter-clockwise</translation>
    </message>
    <message>
        <source>Angle in degrees</source>
        <comment>txt_sudut name</comment>
        <translation>Angle in degrees</translation>
    </message>
    <message>
        <source>Angle to turn the triangle, in degrees. A positive angle turns it counter-clockwise.</source>
        <comment>txt_sudut description</comment>
        <translation>Angle to turn the triangle, in degrees. A positive angle turns it counter-clockwise.</translation>
    </message>
    <message>
        <source>Shear the triangle about the origin by the factors x and y</source>
        <comment>cmd_shear tooltip</comment>
        <translation>Shear the triangle about the origin by the factors x and y</translation>
    </message>
    <message>
        <source>Shears the triangle about the origin by the two factors beside it.</source>
        <comment>cmd_shear description</comment>
        <translation>Shears the triangle about the origin by the two factors beside it.</translation>
    </message>
    <message>
        <source>x</source>
        <comment>txt_shx placeholder</comment>
        <translation>x</translation>
    </message>
    <message>
        <source>Each point moves right by this factor times its height above the X axis</source>
        <comment>txt_shx tooltip</comment>
        <translation>Each point moves right by this factor times its height above the X axis</translation>
    </message>
    <message>
        <source>Shear factor x</source>
        <comment>txt_shx name</comment>
        <translation>Shear factor x</translation>
    </message>
    <message>
        <source>Moves each point right by this factor times its height above the X axis.</source>
        <comment>txt_shx description</comment>
        <translation>Moves each point right by this factor times its height above the X axis.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>txt_shy placeholder</comment>
        <translation>y</translation>
    </message>
    <message>
        <source>Each point moves up by this factor times its distance right of the Y axis</source>
        <comment>txt_shy tooltip</comment>
        <translation>Each point moves up by this factor times its distance right of the Y axis</translation>
    </message>
    <message>
        <source>Shear factor y</source>
        <comment>txt_shy name</comment>
        <translation>Shear factor y</translation>
    </message>
    <message>
        <source>Moves each point up by this factor times its distance right of the Y axis.</source>
        <comment>txt_shy description</comment>
        <translation>Moves each point up by this factor times its distance right of the Y axis.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print</source>
        <comment>print</comment>
        <translation>Print</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>save as PDF</comment>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <comment>PDF filter</comment>
        <extracomment>The file dialog&apos;s choice; keep the pattern in brackets as it is.</extracomment>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1.</source>
        <comment>cannot write</comment>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>The PDF could not be written to %1.</translation>
    </message>
    <message>
        <source>The printer could not be used: nothing was printed.</source>
        <comment>cannot print</comment>
        <translation>The printer could not be used: nothing was printed.</translation>
    </message>
    <message>
        <source>Record of steps</source>
        <comment>record title</comment>
        <extracomment>The title of a student&apos;s record on paper: the drawing, the task and the log of steps.</extracomment>
        <translation>Record of steps</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <comment>name line</comment>
        <extracomment>%1 is the name the student typed beside Send steps.</extracomment>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>record.pdf</source>
        <comment>record file</comment>
        <extracomment>The file name offered for a student&apos;s record as a PDF.</extracomment>
        <translation>record.pdf</translation>
    </message>
    <message>
        <source>class-overview.pdf</source>
        <comment>overview file</comment>
        <extracomment>The file name offered for the class overview as a PDF.</extracomment>
        <translation>class-overview.pdf</translation>
    </message>
</context>
<context>
    <name>QAccessibleActionInterface</name>
    <message>
        <source>Press</source>
        <translation>Press</translation>
    </message>
    <message>
        <source>SetFocus</source>
        <translation>SetFocus</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Toggle</translation>
    </message>
    <message>
        <source>Triggers the action</source>
        <translation>Triggers the action</translation>
    </message>
    <message>
        <source>Sets the focus</source>
        <translation>Sets the focus</translation>
    </message>
    <message>
        <source>Toggles the state</source>
        <translation>Toggles the state</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Displays version information.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Displays help including Qt specific options.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unknown options: %1.</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments:</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QrCode</name>
    <message>
        <source>QR code of the link</source>
        <comment>title</comment>
        <extracomment>The name of the picture of a link that a phone&apos;s camera reads.</extracomment>
        <translation>QR code of the link</translation>
    </message>
    <message>
        <source>Full screen</source>
        <comment>full screen</comment>
        <extracomment>Shows the QR code over the whole screen, for a projector.</extracomment>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>A phone needs the page&apos;s whole address to open the link, so no QR code is shown: start Rotasi with --page and the page&apos;s address.</source>
        <comment>needs address</comment>
        <extracomment>--page is the command-line option; keep it as it is.</extracomment>
        <translation>A phone needs the page&apos;s whole address to open the link, so no QR code is shown: start Rotasi with --page and the page&apos;s address.</translation>
    </message>
    <message>
        <source>The link is too long for a QR code: send it as text.</source>
        <comment>too long</comment>
        <translation>The link is too long for a QR code: send it as text.</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Start</source>
        <comment>start</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>T(%1, %2)</source>
        <comment>translation</comment>
        <extracomment>Translation by %1 twips right and %2 twips up.</extracomment>
        <translation>T(%1, %2)</translation>
    </message>
    <message>
        <source>D[O, %1]</source>
        <comment>dilation</comment>
        <extracomment>Dilation about the origin O by the factor %1.</extracomment>
        <translation>D[O, %1]</translation>
    </message>
    <message>
        <source>S[O, %1, %2]</source>
        <comment>scaling</comment>
        <extracomment>Scaling about the origin O by %1 across and %2 up.</extracomment>
        <translation>S[O, %1, %2]</translation>
    </message>
    <message>
        <source>Reflection in the X axis</source>
        <comment>reflection in X</comment>
        <translation>Reflection in the X axis</translation>
    </message>
    <message>
        <source>Reflection in the Y axis</source>
        <comment>reflection in Y</comment>
        <translation>Reflection in the Y axis</translation>
    </message>
    <message>
        <source>Reflection with no axis chosen</source>
        <comment>reflection, no axis</comment>
        <translation>Reflection with no axis chosen</translation>
    </message>
    <message>
        <source>R[O, %1°]</source>
        <comment>rotation</comment>
        <extracomment>Rotation about the origin O by %1 degrees.</extracomment>
        <translation>R[O, %1°]</translation>
    </message>
    <message>
        <source>Shear (%1, %2)</source>
        <comment>shear</comment>
        <extracomment>Shear by the factors shx = %1 and shy = %2.</extracomment>
        <translation>Shear (%1, %2)</translation>
    </message>
    <message>
        <source>resset: back to the start</source>
        <comment>reset</comment>
        <extracomment>&quot;resset&quot; is the reset button&apos;s caption; keep it as it is.</extracomment>
        <translation>resset: back to the start</translation>
    </message>
    <message>
        <source>Composition: M = %1, v = %2. The drawing is at most %3 twips from it.</source>
        <comment>composition</comment>
        <extracomment>The composition of the steps: %1 the matrix M, %2 the vector v, %3 a distance in twips.</extracomment>
        <translation>Composition: M = %1, v = %2. The drawing is at most %3 twips from it.</translation>
    </message>
    <message>
        <source>Steps</source>
        <comment>title</comment>
        <extracomment>The title of the log of steps, and its menu item.</extracomment>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Step</source>
        <comment>step column</comment>
        <translation>Step</translation>
    </message>
    <message>
        <source>Operation</source>
        <comment>operation column</comment>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Matrix</source>
        <comment>matrix column</comment>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>A′</source>
        <comment>corner A column</comment>
        <translation>A′</translation>
    </message>
    <message>
        <source>B′</source>
        <comment>corner B column</comment>
        <translation>B′</translation>
    </message>
    <message>
        <source>C′</source>
        <comment>corner C column</comment>
        <translation>C′</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>undo</comment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>redo</comment>
        <translation>Redo</translation>
    </message>
    <message>
        <source>M[y = x]</source>
        <comment>reflection in y = x</comment>
        <extracomment>Reflection in the line y = x.</extracomment>
        <translation>M[y = x]</translation>
    </message>
    <message>
        <source>M[y = −x]</source>
        <comment>reflection in y = -x</comment>
        <extracomment>Reflection in the line y = −x; the sign is a true minus.</extracomment>
        <translation>M[y = −x]</translation>
    </message>
    <message>
        <source>M[x = %1]</source>
        <comment>reflection in x = h</comment>
        <extracomment>Reflection in the line x = %1 (twips).</extracomment>
        <translation>M[x = %1]</translation>
    </message>
    <message>
        <source>M[y = %1]</source>
        <comment>reflection in y = k</comment>
        <extracomment>Reflection in the line y = %1 (twips).</extracomment>
        <translation>M[y = %1]</translation>
    </message>
    <message>
        <source>M[P(%1, %2)]</source>
        <comment>reflection in a point</comment>
        <extracomment>Reflection in the point P(%1, %2), in twips.</extracomment>
        <translation>M[P(%1, %2)]</translation>
    </message>
    <message>
        <source>M[O]</source>
        <comment>reflection in O</comment>
        <extracomment>Reflection in the origin O.</extracomment>
        <translation>M[O]</translation>
    </message>
    <message>
        <source>R[P(%1, %2), %3°]</source>
        <comment>rotation about a point</comment>
        <extracomment>Rotation about P(%1, %2), in twips, by %3 degrees.</extracomment>
        <translation>R[P(%1, %2), %3°]</translation>
    </message>
    <message>
        <source>D[P(%1, %2), %3]</source>
        <comment>dilation about a point</comment>
        <extracomment>Dilation about P(%1, %2), in twips, by the factor %3.</extracomment>
        <translation>D[P(%1, %2), %3]</translation>
    </message>
    <message>
        <source>Matrix %1</source>
        <comment>matrix</comment>
        <extracomment>%1 is the matrix typed, with its vector where there is one.</extracomment>
        <translation>Matrix %1</translation>
    </message>
    <message>
        <source>Inverse of %1</source>
        <comment>inverse</comment>
        <extracomment>%1 is the matrix typed, with its vector where there is one.</extracomment>
        <translation>Inverse of %1</translation>
    </message>
    <message>
        <source>Together the steps are one transformation: %1.</source>
        <comment>named</comment>
        <extracomment>Said after the composition when it is itself one transformation; %1 is that transformation in the log&apos;s notation.</extracomment>
        <translation>Together the steps are one transformation: %1.</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>print</comment>
        <translation>Print</translation>
    </message>
    <message>
        <source>Class overview</source>
        <comment>class overview</comment>
        <translation>Class overview</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>Not yet: the farthest corner is %1 twips from its place.</source>
        <comment>not yet</comment>
        <extracomment>%1 is a distance in twips.</extracomment>
        <translation>Not yet: the farthest corner is %1 twips from its place.</translation>
    </message>
    <message>
        <source>Reached in 1 step.</source>
        <comment>reached in one</comment>
        <translation>Reached in 1 step.</translation>
    </message>
    <message>
        <source>Reached in %1 steps.</source>
        <comment>reached</comment>
        <extracomment>%1 is the number of steps taken, 2 or more, or 0.</extracomment>
        <translation>Reached in %1 steps.</translation>
    </message>
    <message>
        <source>On the outline, but with the corners swapped: %1.</source>
        <comment>swapped</comment>
        <extracomment>%1 lists which corner is on which, such as &quot;A is on C′, C is on A′&quot;.</extracomment>
        <translation>On the outline, but with the corners swapped: %1.</translation>
    </message>
    <message>
        <source>%1 is on %2′</source>
        <comment>corner on</comment>
        <extracomment>%1 is a corner of the triangle (A, B or C), %2 the corner of the outline it is on.</extracomment>
        <translation>%1 is on %2′</translation>
    </message>
    <message>
        <source>The task in this link was left out: the link is too long.</source>
        <comment>refused, too long</comment>
        <translation>The task in this link was left out: the link is too long.</translation>
    </message>
    <message>
        <source>The task in this link was left out: its target is not six numbers.</source>
        <comment>refused, target</comment>
        <translation>The task in this link was left out: its target is not six numbers.</translation>
    </message>
    <message>
        <source>The task in this link was left out: a corner of its target is too far away.</source>
        <comment>refused, target range</comment>
        <translation>The task in this link was left out: a corner of its target is too far away.</translation>
    </message>
    <message>
        <source>The task in this link was left out: its tolerance is not a number from 0 to %1.</source>
        <comment>refused, tolerance</comment>
        <extracomment>%1 is the largest tolerance, in twips.</extracomment>
        <translation>The task in this link was left out: its tolerance is not a number from 0 to %1.</translation>
    </message>
    <message>
        <source>The task in this link was left out: step %1 is not an operation of this program.</source>
        <comment>refused, step unknown</comment>
        <extracomment>%1 is the number of the step, counted from 1.</extracomment>
        <translation>The task in this link was left out: step %1 is not an operation of this program.</translation>
    </message>
    <message>
        <source>The task in this link was left out: the numbers of step %1 cannot be read.</source>
        <comment>refused, step numbers</comment>
        <extracomment>%1 is the number of the step, counted from 1.</extracomment>
        <translation>The task in this link was left out: the numbers of step %1 cannot be read.</translation>
    </message>
    <message>
        <source>The task in this link was left out: it has more than %1 steps.</source>
        <comment>refused, too many</comment>
        <extracomment>%1 is the most steps a link may carry.</extracomment>
        <translation>The task in this link was left out: it has more than %1 steps.</translation>
    </message>
    <message>
        <source>Bring the green triangle onto the dashed outline.</source>
        <comment>task</comment>
        <translation>Bring the green triangle onto the dashed outline.</translation>
    </message>
    <message>
        <source>Make a task</source>
        <comment>make a task</comment>
        <extracomment>Makes a link whose target is the triangle as it stands now.</extracomment>
        <translation>Make a task</translation>
    </message>
    <message>
        <source>Send steps</source>
        <comment>send steps</comment>
        <extracomment>Makes a link with the same target and the steps taken.</extracomment>
        <translation>Send steps</translation>
    </message>
    <message>
        <source>The link is copied.</source>
        <comment>copied</comment>
        <translation>The link is copied.</translation>
    </message>
    <message>
        <source>The link&apos;s query is copied: put it after the page&apos;s address.</source>
        <comment>copied query</comment>
        <translation>The link&apos;s query is copied: put it after the page&apos;s address.</translation>
    </message>
    <message>
        <source>More than %1 steps since the last resset: a link cannot carry them.</source>
        <comment>too many steps</comment>
        <extracomment>%1 is the most steps a link may carry.</extracomment>
        <translation>More than %1 steps since the last resset: a link cannot carry them.</translation>
    </message>
    <message>
        <source>The link could not be copied: select it and copy it.</source>
        <comment>copy by hand</comment>
        <translation>The link could not be copied: select it and copy it.</translation>
    </message>
    <message>
        <source>Link</source>
        <comment>link</comment>
        <extracomment>The name of the text showing a link that Make a task or Send steps made.</extracomment>
        <translation>Link</translation>
    </message>
    <message>
        <source>The task in this link was left out: its start triangle is not six numbers.</source>
        <comment>refused, start</comment>
        <translation>The task in this link was left out: its start triangle is not six numbers.</translation>
    </message>
    <message>
        <source>The task in this link was left out: a corner of its start triangle is too far away.</source>
        <comment>refused, start range</comment>
        <translation>The task in this link was left out: a corner of its start triangle is too far away.</translation>
    </message>
    <message>
        <source>Your name (optional)</source>
        <comment>name placeholder</comment>
        <extracomment>In the box beside Send steps, while it is empty.</extracomment>
        <translation>Your name (optional)</translation>
    </message>
    <message>
        <source>Your name</source>
        <comment>name</comment>
        <extracomment>The name of the box beside Send steps, for a screen reader.</extracomment>
        <translation>Your name</translation>
    </message>
    <message>
        <source>The link as a QR code</source>
        <comment>qr</comment>
        <translation>The link as a QR code</translation>
    </message>
    <message>
        <source>Full screen</source>
        <comment>full screen</comment>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>This link is too long for a QR code: send it as text.</source>
        <comment>qr too long</comment>
        <translation>This link is too long for a QR code: send it as text.</translation>
    </message>
    <message>
        <source>The QR code could not be drawn without a network; the link works all the same.</source>
        <comment>qr not loaded</comment>
        <translation>The QR code could not be drawn without a network; the link works all the same.</translation>
    </message>
</context>
<context>
    <name>Triangle</name>
    <message>
        <source>Triangle</source>
        <comment>name</comment>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>(%1, %2), (%3, %4), (%5, %6)</source>
        <comment>description</comment>
        <extracomment>The triangle&apos;s corners in Cartesian twips: the top vertex (%1, %2), the right-angle corner (%3, %4) and the far corner (%5, %6).</extracomment>
        <translation>(%1, %2), (%3, %4), (%5, %6)</translation>
    </message>
</context>
</TS>
