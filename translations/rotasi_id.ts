<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Moves, scales, mirrors, turns and shears a right triangle on Cartesian axes, to teach two-dimensional geometric transformations.</source>
        <translation>Menggeser, menskalakan, mencerminkan, memutar, dan menggusur sebuah segitiga siku-siku pada sumbu Kartesius, untuk mengajarkan transformasi geometri dua dimensi.</translation>
    </message>
    <message>
        <source>rotasi: there is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>rotasi: tidak ada layar untuk menampilkan jendela (DISPLAY maupun WAYLAND_DISPLAY tidak diatur).</translation>
    </message>
    <message>
        <source>rotasi: the display %1 cannot be reached, so there is nowhere to show the window.</source>
        <translation>rotasi: layar %1 tidak dapat dijangkau, jadi jendela tidak dapat ditampilkan.</translation>
    </message>
    <message>
        <source>Opens the class overview with the files given: chat exports or text files of links, read together.</source>
        <translation>Membuka rekap kelas dengan berkas yang diberikan: ekspor chat atau berkas teks berisi tautan, dibaca bersama.</translation>
    </message>
    <message>
        <source>The page&apos;s whole address (http://... or https://...), which the links made start with, so that a phone can open their QR codes.</source>
        <translation>Alamat lengkap halaman (http://... atau https://...), awal tautan yang dibuat, supaya ponsel dapat membuka kode QR-nya.</translation>
    </message>
    <message>
        <source>A teacher&apos;s link to the page, or its query alone (?sudut=90, ?target=...&amp;langkah=...): fills the boxes and opens its task. With --rekap, the files to read instead.</source>
        <translation>Tautan guru ke halaman, atau kuerinya saja (?sudut=90, ?target=...&amp;langkah=...): mengisi kotak dan membuka tugasnya. Dengan --rekap, berkas yang dibaca.</translation>
    </message>
    <message>
        <source>rotasi: --page needs the page&apos;s whole address, such as https://example.sch.id/rotasi/, not &apos;%1&apos;.</source>
        <translation>rotasi: --page memerlukan alamat lengkap halaman, misalnya https://example.sch.id/rotasi/, bukan &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>a number is too large</source>
        <comment>overflow</comment>
        <translation>ada bilangan yang terlalu besar</translation>
    </message>
    <message>
        <source>a calculation has no valid result</source>
        <comment>invalid</comment>
        <translation>perhitungannya tidak menghasilkan nilai yang sah</translation>
    </message>
    <message>
        <source>a division by zero</source>
        <comment>division-by-zero</comment>
        <translation>ada pembagian dengan nol</translation>
    </message>
    <message>
        <source>%1 could not be done: %2. The triangle was not changed.</source>
        <comment>message</comment>
        <extracomment>%1 is the operation&apos;s button caption, %2 the cause.</extracomment>
        <translation>%1 tidak dapat dilakukan: %2. Segitiga tidak diubah.</translation>
    </message>
    <message>
        <source>%1 could not be done with the number in box “%2”: %3. The triangle was not changed.</source>
        <comment>message with box</comment>
        <extracomment>%1 is the operation&apos;s button caption, %2 the box&apos;s placeholder, %3 the cause.</extracomment>
        <translation>%1 tidak dapat dilakukan dengan bilangan di kotak “%2”: %3. Segitiga tidak diubah.</translation>
    </message>
    <message>
        <source>%1 could not be done</source>
        <comment>title</comment>
        <extracomment>%1 is the operation&apos;s button caption.</extracomment>
        <translation>%1 tidak dapat dilakukan</translation>
    </message>
    <message>
        <source>Pointer read-out</source>
        <comment>read-out</comment>
        <translation>Pembacaan koordinat penunjuk</translation>
    </message>
    <message>
        <source>the matrix has determinant 0, so it has no inverse</source>
        <comment>singular</comment>
        <translation>matriksnya berdeterminan 0, jadi tidak punya invers</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Read as %1. To mean %2, type %3.</source>
        <comment>decimal comma</comment>
        <extracomment>%1 is the number as read, %2 the number as typed with a decimal comma, %3 the same number with a decimal point.</extracomment>
        <translation>Dibaca sebagai %1. Untuk %2, ketik %3.</translation>
    </message>
    <message>
        <source>Read as %1; “%2” is ignored.</source>
        <comment>trailing text</comment>
        <extracomment>%1 is the number as read, %2 what follows it in the box.</extracomment>
        <translation>Dibaca sebagai %1; “%2” diabaikan.</translation>
    </message>
    <message>
        <source>Read as 0: the text does not begin with a number.</source>
        <comment>no number</comment>
        <translation>Dibaca sebagai 0: teks tidak diawali angka.</translation>
    </message>
    <message>
        <source>Read as 0: the text does not begin with a number. Type just the number, such as %1.</source>
        <comment>no number, one further on</comment>
        <extracomment>%1 is a number found further on in the box, or the value of a fraction sign.</extracomment>
        <translation>Dibaca sebagai 0: teks tidak diawali angka. Ketik angkanya saja, misalnya %1.</translation>
    </message>
</context>
<context>
    <name>More</name>
    <message>
        <source>More transformations</source>
        <comment>title</comment>
        <translation>Transformasi lain</translation>
    </message>
    <message>
        <source>Reflect in y = x</source>
        <comment>cmd_cermin_yx</comment>
        <translation>Refleksi y = x</translation>
    </message>
    <message>
        <source>Reflect in y = −x</source>
        <comment>cmd_cermin_ymx</comment>
        <translation>Refleksi y = −x</translation>
    </message>
    <message>
        <source>h</source>
        <comment>txt_h</comment>
        <translation>h</translation>
    </message>
    <message>
        <source>Reflect in x = h</source>
        <comment>cmd_cermin_x</comment>
        <translation>Refleksi x = h</translation>
    </message>
    <message>
        <source>k</source>
        <comment>txt_k</comment>
        <translation>k</translation>
    </message>
    <message>
        <source>Reflect in y = k</source>
        <comment>cmd_cermin_y</comment>
        <translation>Refleksi y = k</translation>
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
        <translation>Refleksi P(a, b)</translation>
    </message>
    <message>
        <source>Rotate about P</source>
        <comment>cmd_rotasi_p</comment>
        <translation>Rotasi pusat P</translation>
    </message>
    <message>
        <source>factor</source>
        <comment>txt_faktor</comment>
        <translation>faktor</translation>
    </message>
    <message>
        <source>Dilate about P</source>
        <comment>cmd_dilatasi</comment>
        <translation>Dilatasi pusat P</translation>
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
        <translation>Matriks</translation>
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
        <translation>Invers</translation>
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
        <translation>Segitiga awal</translation>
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
        <translation>%1 dari %2 sudah mencapainya.</translation>
    </message>
    <message>
        <source>Steps sent without a target</source>
        <comment>no target</comment>
        <translation>Langkah yang dikirim tanpa target</translation>
    </message>
    <message>
        <source>—</source>
        <comment>no name</comment>
        <translation>—</translation>
    </message>
    <message>
        <source>the date could not be read</source>
        <comment>date unreadable</comment>
        <translation>tanggalnya tidak terbaca</translation>
    </message>
    <message>
        <source>The text is longer than %1 MB: only its first %1 MB were read.</source>
        <comment>too large</comment>
        <extracomment>%1 is the most that is read, in megabytes.</extracomment>
        <translation>Teksnya lebih dari %1 MB: hanya %1 MB pertamanya yang dibaca.</translation>
    </message>
    <message>
        <source>This is not a text file, so nothing was read from it.</source>
        <comment>not text</comment>
        <translation>Ini bukan berkas teks, jadi tidak ada yang dibaca darinya.</translation>
    </message>
    <message>
        <source>%1 more links were left out: only the first %2 are shown.</source>
        <comment>too many links</comment>
        <extracomment>%1 is how many links were left out, %2 how many are shown.</extracomment>
        <translation>%1 tautan lagi diabaikan: hanya %2 yang pertama yang ditampilkan.</translation>
    </message>
    <message>
        <source>No link to a task or to steps was found in it.</source>
        <comment>no links</comment>
        <translation>Tidak ada tautan tugas atau langkah di dalamnya.</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>name column</comment>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Sent</source>
        <comment>sent column</comment>
        <translation>Dikirim</translation>
    </message>
    <message>
        <source>Steps</source>
        <comment>steps column</comment>
        <translation>Langkah</translation>
    </message>
    <message>
        <source>Verdict</source>
        <comment>verdict column</comment>
        <translation>Hasil</translation>
    </message>
    <message>
        <source>Farthest corner (twips)</source>
        <comment>farthest column</comment>
        <translation>Sudut terjauh (twip)</translation>
    </message>
    <message>
        <source>The steps</source>
        <comment>notation column</comment>
        <translation>Langkah-langkahnya</translation>
    </message>
    <message>
        <source>Earlier tries: %1</source>
        <comment>earlier</comment>
        <extracomment>%1 is how many links the student sent before the latest.</extracomment>
        <translation>Percobaan sebelumnya: %1</translation>
    </message>
    <message>
        <source>Class overview</source>
        <comment>title</comment>
        <translation>Rekap kelas</translation>
    </message>
    <message>
        <source>Paste a chat, or the links the students sent, here:</source>
        <comment>paste</comment>
        <translation>Tempelkan chat, atau tautan yang dikirim siswa, di sini:</translation>
    </message>
    <message>
        <source>Open files</source>
        <comment>open</comment>
        <translation>Buka berkas</translation>
    </message>
    <message>
        <source>or drop chat exports (.txt) anywhere on this page.</source>
        <comment>drop</comment>
        <translation>atau jatuhkan ekspor chat (.txt) di mana saja di halaman ini.</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>print</comment>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Read from: %1</source>
        <comment>files</comment>
        <extracomment>%1 lists the files read.</extracomment>
        <translation>Dibaca dari: %1</translation>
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
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Open these steps in Rotasi</source>
        <comment>open replay</comment>
        <translation>Buka langkah-langkah ini di Rotasi</translation>
    </message>
    <message>
        <source>Try %1</source>
        <comment>try</comment>
        <extracomment>%1 is the number of the try, counted from 1.</extracomment>
        <translation>Percobaan %1</translation>
    </message>
    <message>
        <source>The overview could not be made: %1. Reload the page to try again.</source>
        <comment>not loaded</comment>
        <extracomment>%1 says why.</extracomment>
        <translation>Rekap tidak dapat dibuat: %1. Muat ulang halaman untuk mencoba lagi.</translation>
    </message>
</context>
<context>
    <name>OverviewWindow</name>
    <message>
        <source>Class overview</source>
        <comment>title</comment>
        <extracomment>The window that shows a whole class&apos;s answers read from a chat.</extracomment>
        <translation>Rekap kelas</translation>
    </message>
    <message>
        <source>Paste the class chat or the links, drop chat exports here, or open them. Nothing is sent anywhere.</source>
        <comment>prompt</comment>
        <translation>Tempelkan chat kelas atau tautannya, jatuhkan ekspor chat di sini, atau buka berkasnya. Tidak ada yang dikirim ke mana pun.</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>paste</comment>
        <extracomment>Reads the text on the clipboard.</extracomment>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Open…</source>
        <comment>open</comment>
        <translation>Buka…</translation>
    </message>
    <message>
        <source>Open chat exports or files of links</source>
        <comment>open title</comment>
        <translation>Buka ekspor chat atau berkas tautan</translation>
    </message>
    <message>
        <source>Chat exports and text files (*.txt);;All files (*)</source>
        <comment>file filter</comment>
        <extracomment>The file dialog&apos;s choices; keep the patterns in brackets as they are.</extracomment>
        <translation>Ekspor chat dan berkas teks (*.txt);;Semua berkas (*)</translation>
    </message>
    <message>
        <source>Reading…</source>
        <comment>reading</comment>
        <translation>Membaca…</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <comment>cannot open</comment>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1 tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>The overview could not be made from this text.</source>
        <comment>failed</comment>
        <translation>Rekap tidak dapat dibuat dari teks ini.</translation>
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
        <translation>Mengubah letak segitiga pada sumbu Kartesius dengan kontrol di sebelah kanan.</translation>
    </message>
    <message>
        <source>Cartesian plane</source>
        <comment>Image1 name</comment>
        <translation>Bidang Kartesius</translation>
    </message>
    <message>
        <source>Graph paper behind the red X and Y axes. Moving the pointer over it shows its position in the window title.</source>
        <comment>Image1 description</comment>
        <translation>Kertas berpetak di belakang sumbu X dan Y yang merah. Gerakkan penunjuk di atasnya untuk melihat posisinya di judul jendela.</translation>
    </message>
    <message>
        <source>Geometry Team</source>
        <comment>Label1 name</comment>
        <extracomment>The credit line shown at the bottom right.</extracomment>
        <translation>Tim Geometri</translation>
    </message>
    <message>
        <source>Who made this program</source>
        <comment>Label1 tooltip</comment>
        <translation>Pembuat program ini</translation>
    </message>
    <message>
        <source>Who made this program.</source>
        <comment>Label1 description</comment>
        <translation>Pembuat program ini.</translation>
    </message>
    <message>
        <source>Move the triangle x units right and y units up (one unit is 100 twips)</source>
        <comment>cmd_translasi tooltip</comment>
        <translation>Geser segitiga x satuan ke kanan dan y satuan ke atas (satu satuan = 100 twip)</translation>
    </message>
    <message>
        <source>Moves the triangle by the two amounts beside it, in units of 100 twips.</source>
        <comment>cmd_translasi description</comment>
        <translation>Menggeser segitiga sejauh dua nilai di sebelahnya, dalam satuan 100 twip.</translation>
    </message>
    <message>
        <source>x</source>
        <comment>trx placeholder</comment>
        <translation>x</translation>
    </message>
    <message>
        <source>How far to move right, in units of 100 twips (negative: left)</source>
        <comment>trx tooltip</comment>
        <translation>Jarak geser ke kanan, dalam satuan 100 twip (negatif: ke kiri)</translation>
    </message>
    <message>
        <source>Translation x</source>
        <comment>trx name</comment>
        <translation>Translasi x</translation>
    </message>
    <message>
        <source>How far to move the triangle right, in units of 100 twips. A negative number moves it left.</source>
        <comment>trx description</comment>
        <translation>Seberapa jauh segitiga digeser ke kanan, dalam satuan 100 twip. Bilangan negatif menggesernya ke kiri.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>try placeholder</comment>
        <translation>y</translation>
    </message>
    <message>
        <source>How far to move up, in units of 100 twips (negative: down)</source>
        <comment>try tooltip</comment>
        <translation>Jarak geser ke atas, dalam satuan 100 twip (negatif: ke bawah)</translation>
    </message>
    <message>
        <source>Translation y</source>
        <comment>try name</comment>
        <translation>Translasi y</translation>
    </message>
    <message>
        <source>How far to move the triangle up, in units of 100 twips. A negative number moves it down.</source>
        <comment>try description</comment>
        <translation>Seberapa jauh segitiga digeser ke atas, dalam satuan 100 twip. Bilangan negatif menggesernya ke bawah.</translation>
    </message>
    <message>
        <source>Put the triangle back where it started</source>
        <comment>cmd_reset tooltip</comment>
        <translation>Kembalikan segitiga ke tempat semula</translation>
    </message>
    <message>
        <source>Puts the triangle back where it started. The boxes keep their numbers.</source>
        <comment>cmd_reset description</comment>
        <translation>Mengembalikan segitiga ke tempat semula. Isi kotak tidak berubah.</translation>
    </message>
    <message>
        <source>Scale the triangle about the origin by the factors x and y</source>
        <comment>cmd_skala tooltip</comment>
        <translation>Skalakan segitiga terhadap titik asal dengan faktor x dan y</translation>
    </message>
    <message>
        <source>Scales the triangle about the origin by the two factors beside it.</source>
        <comment>cmd_skala description</comment>
        <translation>Mengubah ukuran segitiga terhadap titik asal dengan dua faktor di sebelahnya.</translation>
    </message>
    <message>
        <source>x</source>
        <comment>sx placeholder</comment>
        <translation>x</translation>
    </message>
    <message>
        <source>Factor for widths, measured from the Y axis</source>
        <comment>sx tooltip</comment>
        <translation>Faktor untuk lebar, diukur dari sumbu Y</translation>
    </message>
    <message>
        <source>Scale factor x</source>
        <comment>sx name</comment>
        <translation>Faktor skala x</translation>
    </message>
    <message>
        <source>Factor for the triangle&apos;s width, measured from the Y axis.</source>
        <comment>sx description</comment>
        <translation>Faktor untuk lebar segitiga, diukur dari sumbu Y.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>sy placeholder</comment>
        <translation>y</translation>
    </message>
    <message>
        <source>Factor for heights, measured from the X axis</source>
        <comment>sy tooltip</comment>
        <translation>Faktor untuk tinggi, diukur dari sumbu X</translation>
    </message>
    <message>
        <source>Scale factor y</source>
        <comment>sy name</comment>
        <translation>Faktor skala y</translation>
    </message>
    <message>
        <source>Factor for the triangle&apos;s height, measured from the X axis.</source>
        <comment>sy description</comment>
        <translation>Faktor untuk tinggi segitiga, diukur dari sumbu X.</translation>
    </message>
    <message>
        <source>Mirror the triangle about the axis chosen at the left</source>
        <comment>cmd_refleksi tooltip</comment>
        <translation>Cerminkan segitiga terhadap sumbu yang dipilih di sebelah kiri</translation>
    </message>
    <message>
        <source>Mirrors the triangle about the axis chosen beside it; with none chosen nothing happens.</source>
        <comment>cmd_refleksi description</comment>
        <translation>Mencerminkan segitiga terhadap sumbu yang dipilih di sebelahnya; jika belum ada yang dipilih, tidak terjadi apa-apa.</translation>
    </message>
    <message>
        <source>Mirror about the X axis</source>
        <comment>Option1 tooltip</comment>
        <translation>Cermin terhadap sumbu X</translation>
    </message>
    <message>
        <source>Mirror about the X axis</source>
        <comment>Option1 name</comment>
        <translation>Cermin terhadap sumbu X</translation>
    </message>
    <message>
        <source>Choose to mirror the triangle about the X axis.</source>
        <comment>Option1 description</comment>
        <translation>Pilih untuk mencerminkan segitiga terhadap sumbu X.</translation>
    </message>
    <message>
        <source>Mirror about the Y axis</source>
        <comment>Option2 tooltip</comment>
        <translation>Cermin terhadap sumbu Y</translation>
    </message>
    <message>
        <source>Mirror about the Y axis</source>
        <comment>Option2 name</comment>
        <translation>Cermin terhadap sumbu Y</translation>
    </message>
    <message>
        <source>Choose to mirror the triangle about the Y axis.</source>
        <comment>Option2 description</comment>
        <translation>Pilih untuk mencerminkan segitiga terhadap sumbu Y.</translation>
    </message>
    <message>
        <source>Turn the triangle about the origin by the angle at the left</source>
        <comment>cmd_rotasi tooltip</comment>
        <translation>Putar segitiga terhadap titik asal sebesar sudut di sebelah kiri</translation>
    </message>
    <message>
        <source>Turns the triangle about the origin by the angle beside it.</source>
        <comment>cmd_rotasi description</comment>
        <translation>Memutar segitiga terhadap titik asal sebesar sudut di sebelahnya.</translation>
    </message>
    <message>
        <source>angle</source>
        <comment>txt_sudut placeholder</comment>
        <translation>sudut</translation>
    </message>
    <message>
        <source>Angle in degrees; a positive angle turns counter-clockwise</source>
        <comment>txt_sudut tooltip</comment>
        <translation>Sudut dalam derajat; sudut positif berputar berlawanan arah jarum jam</translation>
    </message>
    <message>
        <source>Angle in degrees</source>
        <comment>txt_sudut name</comment>
        <translation>Sudut dalam derajat</translation>
    </message>
    <message>
        <source>Angle to turn the triangle, in degrees. A positive angle turns it counter-clockwise.</source>
        <comment>txt_sudut description</comment>
        <translation>Sudut putar segitiga, dalam derajat. Sudut positif memutarnya berlawanan arah jarum jam.</translation>
    </message>
    <message>
        <source>Shear the triangle about the origin by the factors x and y</source>
        <comment>cmd_shear tooltip</comment>
        <translation>Gusur segitiga terhadap titik asal dengan faktor x dan y</translation>
    </message>
    <message>
        <source>Shears the triangle about the origin by the two factors beside it.</source>
        <comment>cmd_shear description</comment>
        <translation>Menggusur segitiga terhadap titik asal dengan dua faktor di sebelahnya.</translation>
    </message>
    <message>
        <source>x</source>
        <comment>txt_shx placeholder</comment>
        <translation>x</translation>
    </message>
    <message>
        <source>Each point moves right by this factor times its height above the X axis</source>
        <comment>txt_shx tooltip</comment>
        <translation>Tiap titik bergeser ke kanan sebesar faktor ini kali tingginya di atas sumbu X</translation>
    </message>
    <message>
        <source>Shear factor x</source>
        <comment>txt_shx name</comment>
        <translation>Faktor gusuran x</translation>
    </message>
    <message>
        <source>Moves each point right by this factor times its height above the X axis.</source>
        <comment>txt_shx description</comment>
        <translation>Menggeser tiap titik ke kanan sebesar faktor ini kali tingginya di atas sumbu X.</translation>
    </message>
    <message>
        <source>y</source>
        <comment>txt_shy placeholder</comment>
        <translation>y</translation>
    </message>
    <message>
        <source>Each point moves up by this factor times its distance right of the Y axis</source>
        <comment>txt_shy tooltip</comment>
        <translation>Tiap titik bergeser ke atas sebesar faktor ini kali jaraknya di kanan sumbu Y</translation>
    </message>
    <message>
        <source>Shear factor y</source>
        <comment>txt_shy name</comment>
        <translation>Faktor gusuran y</translation>
    </message>
    <message>
        <source>Moves each point up by this factor times its distance right of the Y axis.</source>
        <comment>txt_shy description</comment>
        <translation>Menggeser tiap titik ke atas sebesar faktor ini kali jaraknya di kanan sumbu Y.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Print</source>
        <comment>print</comment>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <comment>save as PDF</comment>
        <translation>Simpan sebagai PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <comment>PDF filter</comment>
        <extracomment>The file dialog&apos;s choice; keep the pattern in brackets as it is.</extracomment>
        <translation>Berkas PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1.</source>
        <comment>cannot write</comment>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>PDF tidak dapat ditulis ke %1.</translation>
    </message>
    <message>
        <source>The printer could not be used: nothing was printed.</source>
        <comment>cannot print</comment>
        <translation>Printer tidak dapat dipakai: tidak ada yang dicetak.</translation>
    </message>
    <message>
        <source>Record of steps</source>
        <comment>record title</comment>
        <extracomment>The title of a student&apos;s record on paper: the drawing, the task and the log of steps.</extracomment>
        <translation>Catatan langkah</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <comment>name line</comment>
        <extracomment>%1 is the name the student typed beside Send steps.</extracomment>
        <translation>Nama: %1</translation>
    </message>
    <message>
        <source>record.pdf</source>
        <comment>record file</comment>
        <extracomment>The file name offered for a student&apos;s record as a PDF.</extracomment>
        <translation>catatan.pdf</translation>
    </message>
    <message>
        <source>class-overview.pdf</source>
        <comment>overview file</comment>
        <extracomment>The file name offered for the class overview as a PDF.</extracomment>
        <translation>rekap-kelas.pdf</translation>
    </message>
</context>
<context>
    <name>QAccessibleActionInterface</name>
    <message>
        <source>Press</source>
        <translation>Tekan</translation>
    </message>
    <message>
        <source>SetFocus</source>
        <translation>Fokuskan</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Alihkan</translation>
    </message>
    <message>
        <source>Triggers the action</source>
        <translation>Menjalankan aksi</translation>
    </message>
    <message>
        <source>Sets the focus</source>
        <translation>Menetapkan fokus</translation>
    </message>
    <message>
        <source>Toggles the state</source>
        <translation>Mengalihkan keadaan</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Penggunaan: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opsi]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opsi:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Menampilkan bantuan tentang opsi baris perintah.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Menampilkan informasi versi.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Menampilkan bantuan, termasuk opsi khusus Qt.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opsi &apos;%1&apos; tidak dikenal.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opsi tidak dikenal: %1.</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumen:</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Oke</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Batalkan</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ulangi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Po&amp;tong</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Tempel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Oke</translation>
    </message>
</context>
<context>
    <name>QrCode</name>
    <message>
        <source>QR code of the link</source>
        <comment>title</comment>
        <extracomment>The name of the picture of a link that a phone&apos;s camera reads.</extracomment>
        <translation>Kode QR tautan</translation>
    </message>
    <message>
        <source>Full screen</source>
        <comment>full screen</comment>
        <extracomment>Shows the QR code over the whole screen, for a projector.</extracomment>
        <translation>Layar penuh</translation>
    </message>
    <message>
        <source>A phone needs the page&apos;s whole address to open the link, so no QR code is shown: start Rotasi with --page and the page&apos;s address.</source>
        <comment>needs address</comment>
        <extracomment>--page is the command-line option; keep it as it is.</extracomment>
        <translation>Ponsel memerlukan alamat lengkap halaman untuk membuka tautan, jadi kode QR tidak ditampilkan: jalankan Rotasi dengan --page dan alamat halamannya.</translation>
    </message>
    <message>
        <source>The link is too long for a QR code: send it as text.</source>
        <comment>too long</comment>
        <translation>Tautan terlalu panjang untuk kode QR: kirimkan sebagai teks.</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Start</source>
        <comment>start</comment>
        <translation>Awal</translation>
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
        <translation>Refleksi terhadap sumbu X</translation>
    </message>
    <message>
        <source>Reflection in the Y axis</source>
        <comment>reflection in Y</comment>
        <translation>Refleksi terhadap sumbu Y</translation>
    </message>
    <message>
        <source>Reflection with no axis chosen</source>
        <comment>reflection, no axis</comment>
        <translation>Refleksi tanpa sumbu yang dipilih</translation>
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
        <translation>Gusuran (%1, %2)</translation>
    </message>
    <message>
        <source>resset: back to the start</source>
        <comment>reset</comment>
        <extracomment>&quot;resset&quot; is the reset button&apos;s caption; keep it as it is.</extracomment>
        <translation>resset: kembali ke awal</translation>
    </message>
    <message>
        <source>Composition: M = %1, v = %2. The drawing is at most %3 twips from it.</source>
        <comment>composition</comment>
        <extracomment>The composition of the steps: %1 the matrix M, %2 the vector v, %3 a distance in twips.</extracomment>
        <translation>Komposisi: M = %1, v = %2. Gambar paling jauh %3 twip darinya.</translation>
    </message>
    <message>
        <source>Steps</source>
        <comment>title</comment>
        <extracomment>The title of the log of steps, and its menu item.</extracomment>
        <translation>Langkah</translation>
    </message>
    <message>
        <source>Step</source>
        <comment>step column</comment>
        <translation>Langkah</translation>
    </message>
    <message>
        <source>Operation</source>
        <comment>operation column</comment>
        <translation>Operasi</translation>
    </message>
    <message>
        <source>Matrix</source>
        <comment>matrix column</comment>
        <translation>Matriks</translation>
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
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>redo</comment>
        <translation>Ulangi</translation>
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
        <translation>Matriks %1</translation>
    </message>
    <message>
        <source>Inverse of %1</source>
        <comment>inverse</comment>
        <extracomment>%1 is the matrix typed, with its vector where there is one.</extracomment>
        <translation>Invers dari %1</translation>
    </message>
    <message>
        <source>Together the steps are one transformation: %1.</source>
        <comment>named</comment>
        <extracomment>Said after the composition when it is itself one transformation; %1 is that transformation in the log&apos;s notation.</extracomment>
        <translation>Bersama-sama, langkah-langkah ini satu transformasi: %1.</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>print</comment>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Class overview</source>
        <comment>class overview</comment>
        <translation>Rekap kelas</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>Not yet: the farthest corner is %1 twips from its place.</source>
        <comment>not yet</comment>
        <extracomment>%1 is a distance in twips.</extracomment>
        <translation>Belum: sudut terjauh masih %1 twip dari tempatnya.</translation>
    </message>
    <message>
        <source>Reached in 1 step.</source>
        <comment>reached in one</comment>
        <translation>Tercapai dalam 1 langkah.</translation>
    </message>
    <message>
        <source>Reached in %1 steps.</source>
        <comment>reached</comment>
        <extracomment>%1 is the number of steps taken, 2 or more, or 0.</extracomment>
        <translation>Tercapai dalam %1 langkah.</translation>
    </message>
    <message>
        <source>On the outline, but with the corners swapped: %1.</source>
        <comment>swapped</comment>
        <extracomment>%1 lists which corner is on which, such as &quot;A is on C′, C is on A′&quot;.</extracomment>
        <translation>Sudah di garis putus-putus, tetapi sudut-sudutnya tertukar: %1.</translation>
    </message>
    <message>
        <source>%1 is on %2′</source>
        <comment>corner on</comment>
        <extracomment>%1 is a corner of the triangle (A, B or C), %2 the corner of the outline it is on.</extracomment>
        <translation>%1 ada di %2′</translation>
    </message>
    <message>
        <source>The task in this link was left out: the link is too long.</source>
        <comment>refused, too long</comment>
        <translation>Tugas di tautan ini diabaikan: tautannya terlalu panjang.</translation>
    </message>
    <message>
        <source>The task in this link was left out: its target is not six numbers.</source>
        <comment>refused, target</comment>
        <translation>Tugas di tautan ini diabaikan: targetnya bukan enam bilangan.</translation>
    </message>
    <message>
        <source>The task in this link was left out: a corner of its target is too far away.</source>
        <comment>refused, target range</comment>
        <translation>Tugas di tautan ini diabaikan: salah satu sudut targetnya terlalu jauh.</translation>
    </message>
    <message>
        <source>The task in this link was left out: its tolerance is not a number from 0 to %1.</source>
        <comment>refused, tolerance</comment>
        <extracomment>%1 is the largest tolerance, in twips.</extracomment>
        <translation>Tugas di tautan ini diabaikan: toleransinya bukan bilangan dari 0 sampai %1.</translation>
    </message>
    <message>
        <source>The task in this link was left out: step %1 is not an operation of this program.</source>
        <comment>refused, step unknown</comment>
        <extracomment>%1 is the number of the step, counted from 1.</extracomment>
        <translation>Tugas di tautan ini diabaikan: langkah %1 bukan operasi program ini.</translation>
    </message>
    <message>
        <source>The task in this link was left out: the numbers of step %1 cannot be read.</source>
        <comment>refused, step numbers</comment>
        <extracomment>%1 is the number of the step, counted from 1.</extracomment>
        <translation>Tugas di tautan ini diabaikan: bilangan pada langkah %1 tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The task in this link was left out: it has more than %1 steps.</source>
        <comment>refused, too many</comment>
        <extracomment>%1 is the most steps a link may carry.</extracomment>
        <translation>Tugas di tautan ini diabaikan: langkahnya lebih dari %1.</translation>
    </message>
    <message>
        <source>Bring the green triangle onto the dashed outline.</source>
        <comment>task</comment>
        <translation>Bawa segitiga hijau ke garis putus-putus.</translation>
    </message>
    <message>
        <source>Make a task</source>
        <comment>make a task</comment>
        <extracomment>Makes a link whose target is the triangle as it stands now.</extracomment>
        <translation>Jadikan tugas</translation>
    </message>
    <message>
        <source>Send steps</source>
        <comment>send steps</comment>
        <extracomment>Makes a link with the same target and the steps taken.</extracomment>
        <translation>Kirim langkah</translation>
    </message>
    <message>
        <source>The link is copied.</source>
        <comment>copied</comment>
        <translation>Tautan sudah disalin.</translation>
    </message>
    <message>
        <source>The link&apos;s query is copied: put it after the page&apos;s address.</source>
        <comment>copied query</comment>
        <translation>Bagian kueri tautan sudah disalin: tempelkan setelah alamat halaman.</translation>
    </message>
    <message>
        <source>More than %1 steps since the last resset: a link cannot carry them.</source>
        <comment>too many steps</comment>
        <extracomment>%1 is the most steps a link may carry.</extracomment>
        <translation>Lebih dari %1 langkah sejak resset terakhir: tautan tidak dapat memuatnya.</translation>
    </message>
    <message>
        <source>The link could not be copied: select it and copy it.</source>
        <comment>copy by hand</comment>
        <translation>Tautan tidak dapat disalin: pilih lalu salin sendiri.</translation>
    </message>
    <message>
        <source>Link</source>
        <comment>link</comment>
        <extracomment>The name of the text showing a link that Make a task or Send steps made.</extracomment>
        <translation>Tautan</translation>
    </message>
    <message>
        <source>The task in this link was left out: its start triangle is not six numbers.</source>
        <comment>refused, start</comment>
        <translation>Tugas di tautan ini diabaikan: segitiga awalnya bukan enam bilangan.</translation>
    </message>
    <message>
        <source>The task in this link was left out: a corner of its start triangle is too far away.</source>
        <comment>refused, start range</comment>
        <translation>Tugas di tautan ini diabaikan: salah satu sudut segitiga awalnya terlalu jauh.</translation>
    </message>
    <message>
        <source>Your name (optional)</source>
        <comment>name placeholder</comment>
        <extracomment>In the box beside Send steps, while it is empty.</extracomment>
        <translation>Namamu (boleh kosong)</translation>
    </message>
    <message>
        <source>Your name</source>
        <comment>name</comment>
        <extracomment>The name of the box beside Send steps, for a screen reader.</extracomment>
        <translation>Namamu</translation>
    </message>
    <message>
        <source>The link as a QR code</source>
        <comment>qr</comment>
        <translation>Tautan sebagai kode QR</translation>
    </message>
    <message>
        <source>Full screen</source>
        <comment>full screen</comment>
        <translation>Layar penuh</translation>
    </message>
    <message>
        <source>This link is too long for a QR code: send it as text.</source>
        <comment>qr too long</comment>
        <translation>Tautan ini terlalu panjang untuk kode QR: kirimkan sebagai teks.</translation>
    </message>
    <message>
        <source>The QR code could not be drawn without a network; the link works all the same.</source>
        <comment>qr not loaded</comment>
        <translation>Kode QR tidak dapat digambar tanpa jaringan; tautannya tetap berfungsi.</translation>
    </message>
</context>
<context>
    <name>Triangle</name>
    <message>
        <source>Triangle</source>
        <comment>name</comment>
        <translation>Segitiga</translation>
    </message>
    <message>
        <source>(%1, %2), (%3, %4), (%5, %6)</source>
        <comment>description</comment>
        <extracomment>The triangle&apos;s corners in Cartesian twips: the top vertex (%1, %2), the right-angle corner (%3, %4) and the far corner (%5, %6).</extracomment>
        <translation>(%1, %2), (%3, %4), (%5, %6)</translation>
    </message>
</context>
</TS>
