// The letters of the post field, as the game has them.
#include "fields/Briefe.h"

#include "fields/Aktionsfelder.h"

#include <array>

namespace {
// One letter in the form in which it can stand in a compile-time table: a number and a pointer to
// a literal, since a QString cannot be built into such a constant. The table below is the fixed
// source, and BriefeFuellen turns its entries into the Brief objects of the running game. A change
// to a letter's wording or amount therefore belongs in the table and takes effect with the next
// call of BriefeFuellen. The position in the table is the letter's number less one, so inserting
// an entry in the middle renumbers the letters after it.
struct Briefvorlage {
    // Signed from the player's point of view: negative is a bill, positive a gift. Letter 1 with
    // -1000 costs 1000 Taler, letter 11 with 1000 brings them in. The amounts run from -8000
    // (letters 31 and 40) to 10000 (letter 18), well inside the 16 bits, which end at 32767; a
    // constant beyond that does not compile inside the braces. The letter's text spells out the
    // same sum in words of its own, so both have to be changed together. Letter 8 shows it split,
    // 1200 plus 800 for its -2000, and letter 38 names 20000 dollars but pays 2000 Taler.
    int16_t Betrag;
    // Points to a string literal, which lives as long as the program, so nothing here owns or
    // frees memory. The text is read up to its terminating zero, and no length is kept. Long
    // letters are written as several literals in a row that the compiler joins without adding
    // anything, so the space between two words has to stand inside the quotes at the end of a
    // piece; without it the words run together on the card. Quotation marks within a letter need a
    // backslash.
    const char* Text; // UTF-8
};

// Index 0 is letter 1.
constexpr std::array<Briefvorlage, AnzahlBriefe> Briefvorlagen = {{
    {/* 1 */ -1000,
     "Glauben Sie nur nicht, Sie könnten ständig kostenlos hier in der Post rumlungern und Ihre Mitspieler "
     "alleine arbeiten lassen. Eine Spende von 1000 Talern scheint also angemessen !"},
    {/* 2 */ -1200,
     "Da Sie dieses Spiel so günstig erworben haben, macht es dem Autor einen Riesenspaß, Ihnen wenigstens "
     "auf diesem Feld mal 1200 Taler aus der Tasche ziehen zu können. Was soll man davon halten ?"},
    {/* 3 */ -1000, "Im Original-Spiel steht auf dieser Karte:\" Für den ersten Preis in einer "
                    "Schönheitskonkurrenz erhalten Sie...\". Um aber auf dem Boden der Tatsachen zu bleiben, "
                    "ist es wohl besser, wenn Sie 1000 Taler zahlen und sich nicht dermaßen blamieren..."},
    {/* 4 */ -2000,
     "Das ist wirklich prima von Ihnen, daß Sie ohne großartig nachzudenken hier auf die Postbank kommen und "
     "2000 Taler an das Hilfswerk für arme Sharewareautoren spenden. Toll..."},
    {/* 5 */ -1800, "Ein Brief von einem alten Freund, der endlich die 1800 Taler zurückhaben will, die Sie "
                    "ihm dafür schulden, daß er Ihnen das Kaufrado-Spiel erklärt hat."},
    {/* 6 */ -2300, "Ihr Briefkasten ist mal wieder voller Rechnungen, die Sie natürlich schlagartig "
                    "bezahlen. Also wirklich, was haben Sie bloß für 2300 Taler alles eingekauft ???"},
    {/* 7 */ -2000, "Auf diesem Briefumschlag steht als Absender \"Finanzamt Kaufradien\"... Den Gedanken, "
                    "dieses Brieflein einfach wegzuwerfen, vergessen Sie natürlich sofort und zahlen schnell "
                    "Ihre Steuer in Höhe von 2000 Talern."},
    {/* 8 */ -2000, "Können Sie sich noch an den tollen Videorecorder erinnern, den Sie vor einem halben "
                    "Jahr erhalten haben ? Die mittlerweile 12.Mahnung muß jetzt wohl wirklich bezahlt "
                    "werden. 1200 Taler plus 800 Taler Mahngebühr. Klasse..."},
    {/* 9 */ -3000, "Ihre Bank schreibt, daß Ihr Konto gesperrt wird, wenn die offenen 3000 Taler nicht "
                    "schlagartig eingezahlt werden. Mußten Sie das wirklich so weit kommen lassen..."},
    {/* 10 */ -1200,
     "Ein Brief von Ihrem ach so geliebten Ehepartner:\"Mein lieber Schatz, laß das Haushaltsgeld (1200 "
     "Taler) rüberwachsen  oder...  Die Ehe ist scheinbar auch nicht mehr das, was sie mal war..."},
    {/* 11 */ 1000, "Da schreibt Ihnen einer, er gibt Ihnen satte 1000 Taler, wenn Sie ihn nur einmal "
                    "Kaufrado spielen lassen. Na, das machen Sie doch glatt..."},
    {/* 12 */ 2000,
     "Ein Brief vom Fundbüro: Lieber Finder, anbei die 2000 Taler, die Sie als ehrlicher Bürger abgegeben "
     "haben. Da die Abholzeit abgelaufen ist, können Sie den Betrag behalten."},
    {/* 13 */ 5000, "Die Brauerei schreibt:\"..., für den genialen Werbespruch \"Das Bier für die Frau in "
                    "der Frau\" erhalten Sie ein Honorar in Höhe von 5000 Talern."},
    {/* 14 */ 8000, "Wenn Sie viel Werbung für Kaufrado machen, kommen Sie bestimmt viel öfter auf dieses "
                    "Feld und erhalten, so wie jetzt, einfach mal eben 8000 Taler."},
    {/* 15 */ 800,
     "Die Oma schreibt mal wieder den üblichen Gruß zum Geburtstag. Ist zwar lieb gemeint, aber sie könnte "
     "ja auch mal vorbeikommen. Ihren Scheck über 800 Taler lösen Sie mit gemischten Gefühlen ein..."},
    {/* 16 */ 1000, "Ein Brief von Ihrer Schwester: Alles Gute zum Geburtstag und bleibe so, wie Du bist... "
                    "Jedes Jahr der gleiche Spruch und sogar das gleiche 1000 Taler Scheinchen, von dem Sie "
                    "sich was tolles kaufen sollen. Viel Spaß..."},
    {/* 17 */ 3000,
     "Da hat Ihnen jemand einen Zettel in den Briefkasten geworfen: Anbei 3000 Taler, damit Sie Ihre "
     "Mitspieler in den Ruin treiben können. Alles Gute...   Haben Sie noch mehr solche Sympathisanten ?"},
    {/* 18 */ 10000, "Was wäre Kaufrado ohne diesen Brief:\" Der Glückspilz, der diesen Brief im Kasten hat, "
                     "erhält aus reiner Freude am Leben 10000 Taler."},
    {/* 19 */ 8000, "Ein Brief der Kaufradianischen Lotterie: Herzlichen Glückwunsch, Ihr Los hat gewonnen ! "
                    "Der beiliegende Scheck über 8000 Taler gehört ganz allein Ihnen."},
    {/* 20 */ 5000,
     "Sie können froh sein, Kaufrado spielen zu dürfen und Ihr Dasein nicht als Shareware-Autor fristen zu "
     "müssen: Denn solche Leute warten lange, bis sie mal 5000 Taler zusammen haben. Und Sie öffnen mal eben "
     "die Post und sind um eben dieses Sümmchen reicher.."},
    {/* 21 */ -4000,
     "Die Abrechnung Ihrer Kreditkarte liegt im Briefkasten und wartet darauf, bezahlt zu werden. Sie müssen "
     "diese 4000 Taler nicht zahlen, allerdings geht dieses Spiel auch nicht eher weiter..."},
    {/* 22 */ -2500, "Wenn Sie so oft Kaufrado gespielt haben, wie der gute Mann, der es programmiert hat, "
                     "dann hätten Sie diesen blöden Brief nicht geöffnet und die 2500 Taler auch nicht "
                     "bezahlt. Aber Sie bringen es sicher auch mal soweit..."},
    {/* 23 */ -1000, "Als erfahrener Kaufrado-Spieler werden Sie sicher sagen, daß es schlimmere Nachrichten "
                     "als diese gibt, daß Sie 1000 Taler bezahlen müssen..."},
    {/* 24 */ -4800,
     "Der Zahnarzt schickt auch mal wieder eine Rechnung, bei der man Zahnschmerzen kriegen kann: 4800 Taler "
     "für ein Paar Stunden Arbeit. Diese Kerle wissen einfach, wie man's macht."},
    {/* 25 */ -2000, "Wer so über das Spielfeld rast, der braucht sich nicht zu wundern, wenn ein Protokoll "
                     "wegen überhöhter Geschwindigkeit über 2000 Taler im Briefkasten liegt."},
    {/* 26 */ 4000, "Damit Ihnen dieses Spiel auch wirklich gut gefällt, schickt Ihnen der Autor 4000 Taler. "
                    "Der scheint ja viel von seinem Spiel zu halten..."},
    {/* 27 */ 3000, "Um hier besser mithalten zu können, haben Sie Ihre anderen Spiele verkauft. Der Scheck "
                    "über 3000 Taler, den Sie dafür erhalten haben, liegt im Briefkasten."},
    {/* 28 */ 4500, "Da Sie sowieso ständig Kaufrado spielen, brauchen Sie Ihren Fernseher nicht mehr und "
                    "verkaufen ihn für 4500 Taler. Der Scheck liegt bei der Post."},
    {/* 29 */ 5000, "Da dem guten Manne, der für die Texte des Postfeldes zuständig ist, für diesen Brief "
                    "nichts eingefallen ist, schickt er Ihnen 5000 Taler."},
    {/* 30 */ 6000, "Als Kaufrado-Spieler hat man ein schweres Leben, da die Elektronen-Gegner keine Gnade "
                    "kennen und Sie rücksichtslos niedermachen. Aus diesem Grunde hier 6000 Taler als kleine "
                    "Unterstützung. Aber behalten Sie das für sich."},
    {/* 31 */ -8000, "Vom ständigen Rumdüsen über das Spielfeld mußte Ihr Fahrzeug gründlich überholt "
                     "werden. Die Rechnung für diesen Luxus (8000 Taler) liegt im Briefkasten."},
    {/* 32 */ -1200, "Glauben Sie eigentlich, daß die Benutzung Ihres Briefkasten kostenlos ist ? Wenn ja, "
                     "dann irren Sie gewaltig, denn 1200 Taler sind jetzt zu bezahlen."},
    {/* 33 */ -3400, "Wahrscheinlich sind Sie schockiert, wenn Sie die Rechnung der Tankstelle, die im "
                     "Briefkasten liegt, öffnen. Würden Sie ein klein bißchen weniger rasen, müßten Sie "
                     "jetzt sicher keine 3400 Taler bezahlen."},
    {/* 34 */ -2000, "Wieder mal eine Rechnung im Briefkasten: 2000 Taler für den Psychiater, der vergeblich "
                     "versuchte, Sie von der Kaufrado-Sucht zu befreien..."},
    {/* 35 */ -1000, "Der ganze Briefkasten ist voll mit Werbung. Sie bestechen den Briefträger mit 1000 "
                     "Talern, damit er in Zukunft diesen Mist bei sich behält."},
    {/* 36 */ -3000, "Sie sollten lieber mal etwas konzentrierter spielen und nicht ständig in den "
                     "Briefkasten schauen. Wie in diesem Fall kostet Sie das sowieso mal wieder 3000 Taler."},
    {/* 37 */ 4000, "Ein Brief von einem Notar: Sie verstehen kein Wort von dem, was der schreibt, aber mit "
                    "dem Scheck über 4000 Taler, den er beigelegt hat, können Sie sofort was anfangen..."},
    {/* 38 */ 2000, "Da schickt Ihnen ein alter Freund 20000 Dollar, um seine Schulden zu begleichen. Aber "
                    "finden Sie mal eine Bank, die Dollar in Taler tauscht. Was bleibt Ihnen übrig: Nehmen "
                    "Sie das Angebot der Kaufradianischen Stadtbank an und kassieren 2000 Taler dafür..."},
    {/* 39 */ 5000,
     "Ein Angebot des Kaufradianischen Fotogeschäftes: \"Sie erhalten 5000 Taler dafür, daß wir Ihr Bild "
     "nicht in unserem Schaufenster ausstellen müssen.\" Wie ist das wohl gemeint ?"},
    {/* 40 */ -8000,
     "Die Kaufradianische Tageszeitung liegt im Briefkasten. Auf der Titelseite ein Bild von, Sie glauben es "
     "nicht, Ihnen. Und darunter steht:\" Neues Opfer des Kaufrado-Diebes wurde um 8000 Taler bestohlen..."},
    {/* 41 */ 3800,
     "Ein Brief vom Friseur Kaufradiens:\" Ich bedauere sehr, daß ich Ihren Kopf so ruiniert habe und zahle "
     "Ihnen als Entschädigung für Ihr erbärmliches Aussehen 3800 Taler.\" Als ob das was nützt..."},
    {/* 42 */ -5000, "Ihre Nachbarn schreiben Ihnen, daß Sie 5000 Taler als Entschädigung dafür haben "
                     "wollen, daß Sie beim Kaufrado-Spielen ständig so laute Lustschreie von sich geben...."},
    {/* 43 */ -4000,
     "Ein Brief vom Anwalt: Ihr Ehepartner will sich scheiden lassen, da Sie ja nur noch vorm Computer "
     "sitzen. Für die erste Anwaltrechnung dürfen Sie gleich mal 4000 Taler abtreten."},
    {/* 44 */ -1000, "Die Rechnung vom Spielwarenladen liegt im Briefkasten: Für die vielen Würfel, die Sie "
                     "beim Kaufrado-Spielen verschlissen haben, sind jetzt 1000 Taler fällig."},
    {/* 45 */ -2000, "Eine Mahnung von Ihrem Chef:\" Für das Spielen eines Computerspiels während der "
                     "Arbeitszeit ziehe ich Ihnen 2000 Taler vom Gehalt ab."},
    {/* 46 */ 1000, "Der HaHaHa-Verlag schickt Ihnen das Honorar für Ihr Buch:\" Kaufrado für Insider "
                    "\".Immerhin sind das 1000 Taler, aber wie sind Sie nur auf eine solche Idee gekommen ?"},
    {/* 47 */ -3400,
     "Die Rechnung für die Soundkarte über 3400 Taler liegt im Briefkasten. Jetzt bleibt nur noch darauf zu "
     "warten, bis der Autor von Kaufrado endlich mal kappiert, wie das Teil programmiert wird."},
    {/* 48 */ -1600, "Eine Rechnung vom Nachhilfelehrer über 1600 Taler. Hey, wollen Sie etwa was für Ihre "
                     "Bildung tun, um sich auf dem Fragefeld nicht ständig zu blamieren ?"},
    {/* 49 */ 3500, "Wenn Sie 1000 mal Kaufrado gespielt haben, bekommen Sie mit diesem Brief vielleicht "
                    "mehr als 3500 Taler. Aber bis dahin müssen Sie sich wohl damit begnügen..."},
    {/* 50 */ -1200, "Würden Sie den Mißerfolg beim Kaufrado-Spielen nicht immer an Ihrer armen Tastatur "
                     "abreagieren, dann müßten Sie jetzt auch keine neue für 1200 Taler kaufen..."},
}};
} // namespace

// Fills the stack of the running game, which Briefe refers to, with all letters in the order of
// the table; no shuffling happens here. Each slot is overwritten, so a second call does not add
// letters but puts back the same texts, amounts and order, and would undo any rearrangement made
// in between. Until the first call the stack holds none of these letters, so it has to run before
// a letter is drawn. It reads nothing but the constant table and can run before any player is set
// up.
void BriefeFuellen() {
    // Counts in letter numbers, from 1 up to and including AnzahlBriefe, because the stack is
    // addressed by them. The same constant sizes the table, so both ends fit. An entry too many in
    // the table fails to compile, but one too few does not: the array fills the rest with amount 0
    // and a null text pointer, and the last letter would turn up empty. The constant and the
    // entries therefore have to change together.
    for (int i = 1; i <= AnzahlBriefe; ++i) {
        // Shifts from the letter's number to the table's index, which starts at 0: letter 1 is
        // entry 0 and letter 50 is entry 49. The subtraction is done in int before the cast to the
        // unsigned index type, and as i starts at 1 it cannot go below zero. The entry is only
        // referred to, not copied.
        const Briefvorlage& v = Briefvorlagen[static_cast<std::size_t>(i - 1)];
        // The order of the members is reversed here: Brief takes the text first and the amount
        // second, Briefvorlage the other way round. fromUtf8 decodes the bytes into a string of
        // its own, so the finished letter no longer depends on the table. Naming the encoding
        // matters because the letters are full of umlauts and ß, which take two bytes each in
        // UTF-8; read as Latin-1 each of them would show as two wrong characters.
        Briefe[i] = Brief{QString::fromUtf8(v.Text), v.Betrag};
    }
}
