// The question catalogue the game ships, read with the game's own reader.
#include "fields/Frage.h"
#include "persistence/Textdatei.h"

#include <gtest/gtest.h>

#include <QFile>
#include <set>

TEST(Fragenkatalog, MitgelieferterKatalogIstVollstaendig) {
    QFile datei(QStringLiteral(KAUFRADO_QUELLEN "/resources/Kaufrado.fra"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray bytes = datei.readAll();
    // windows-1252 with CR LF and no stray line ends: every LF follows a CR, every CR precedes an LF.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\r'));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.endsWith("\r\n\r\n")) << "an empty last line would be a record of its own";

    const auto fragen = KatalogAuswerten(ZeilenLesen(bytes));
    ASSERT_TRUE(fragen.has_value());
    ASSERT_GE(fragen->size(), 150u);
    int ja = 0;
    std::set<QString> gesehen;
    for (const Katalogfrage& f : *fragen) {
        EXPECT_TRUE(f.FrageText.endsWith(QLatin1Char('?'))) << f.FrageText.toStdString();
        EXPECT_LE(f.FrageText.size(), KatalogTextLaenge);
        EXPECT_LE(f.Loesung.size(), KatalogTextLaenge);
        EXPECT_FALSE(f.Loesung.trimmed().isEmpty()) << f.FrageText.toStdString();
        EXPECT_TRUE(gesehen.insert(f.FrageText).second) << "twice: " << f.FrageText.toStdString();
        ja += f.AntwortJa ? 1 : 0;
    }
    const double anteil = double(ja) / double(fragen->size());
    EXPECT_GT(anteil, 0.4);
    EXPECT_LT(anteil, 0.6);
}
