// Without libFuzzer: plays the given files (the files of given directories) through a harness once each,
// so that the normal build keeps the harnesses compiling and the seeds and findings become tests.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n);

int main(int argc, char** argv) {
    QStringList dateien;
    for (int i = 1; i < argc; ++i) {
        const QString pfad = QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
        if (QFileInfo(pfad).isDir()) {
            for (const QFileInfo& f : QDir(pfad).entryInfoList(QDir::Files, QDir::Name))
                dateien << f.absoluteFilePath();
        } else {
            dateien << pfad;
        }
    }
    // The harness moves into a working directory of its own: every path is taken before.
    LLVMFuzzerInitialize(&argc, &argv);
    for (const QString& d : dateien) {
        QFile f(d);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "nicht lesbar: %s\n", qPrintable(d));
            return 1;
        }
        const QByteArray b = f.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.constData()),
                               static_cast<size_t>(b.size()));
    }
    std::printf("%lld Eingaben ohne Befund\n", static_cast<long long>(dateien.size()));
    return dateien.isEmpty() ? 1 : 0;
}
