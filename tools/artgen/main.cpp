// Writes placeholder art for the entries of an asset manifest.
//   launcher_artgen --manifest <file.tsv> --out <dir> [--art-dir <dir>]
// Entries whose file exists in the art folder are real art and are skipped.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

#include "Manifest.h"
#include "Placeholder.h"

// Reads the manifest and, if there are parse errors, prints every one and stops with status 1.
// Otherwise it writes each entry's placeholder into the output folder, unless the art folder
// already holds a file of that name. Status 2 means a required flag is missing.
int main(int argc, char** argv)
{
    // QPainter needs a QGuiApplication to draw text on the images.
    QGuiApplication app(argc, argv);
    QString manifestPath, outDir, artDir;
    const QStringList args = app.arguments();
    // Flags are read in pairs. An unknown flag's value is skipped along with it, and a last flag
    // with no value is ignored.
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--manifest"))
            manifestPath = args[i + 1];
        else if (args[i] == QLatin1String("--out"))
            outDir = args[i + 1];
        else if (args[i] == QLatin1String("--art-dir"))
            artDir = args[i + 1];
    }
    if (manifestPath.isEmpty() || outDir.isEmpty()) {
        std::fprintf(stderr, "usage: launcher_artgen --manifest <file.tsv> --out <dir> [--art-dir <dir>]\n");
        return 2;
    }
    QFile manifest(manifestPath);
    if (!manifest.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read\n", qPrintable(manifestPath));
        return 1;
    }
    const artgen::ParseResult parsed = artgen::parseManifest(manifest.readAll().toStdString());
    for (const std::string& error : parsed.errors)
        std::fprintf(stderr, "%s: %s\n", qPrintable(manifestPath), error.c_str());
    if (!parsed.errors.empty())
        return 1;

    // The result of mkpath is not checked; a missing folder shows up as a failed write below.
    QDir().mkpath(outDir);
    for (const artgen::Entry& entry : parsed.entries) {
        const QString name = QString::fromStdString(entry.file);
        if (!artDir.isEmpty() && QFile::exists(artDir + QLatin1Char('/') + name))
            continue;
        const QByteArray bytes = artgen::encodeAsset(entry);
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves no half-written asset. Files written before the failure stay in place.
        QSaveFile file(outDir + QLatin1Char('/') + name);
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(manifestPath), entry.file.c_str());
            return 1;
        }
    }
    return 0;
}
