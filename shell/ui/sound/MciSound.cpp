#include "shell/ui/sound/MciSound.h"

#include "shell/ui/Files.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace shell::ui {

namespace {

bool Is(const QString& word, const char* keyword)
{
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// No regular expression: a command comes at every deal, and the first would bring in the pattern
// library's code and compiler memory for nothing more than blanks.
QStringList Words(const QString& text)
{
    return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

MciSound::MciSound(QObject* parent)
    : QObject(parent)
{
}

MciSound::~MciSound() = default;

void MciSound::send(const std::string& command)
{
    const QString text = FromLatin1(command).trimmed();
    const QStringList words = Words(text);
    if (words.isEmpty())
        return;
    const QString& verb = words.front();

    if (Is(verb, "open")) {
        if (!alias_.isEmpty())
            return; // one alias at a time; the games close it before every open
        // The path is not quoted and may hold blanks, so it runs up to the last " type ".
        const QString rest = text.mid(verb.size()).trimmed();
        const qsizetype type = rest.lastIndexOf(QLatin1String(" type "), -1, Qt::CaseInsensitive);
        if (type <= 0)
            return;
        const QString path = rest.left(type).trimmed();
        const QStringList tail = Words(rest.mid(type + 6));
        if (path.isEmpty() || tail.size() != 3 || !Is(tail[0], "waveaudio") || !Is(tail[1], "alias"))
            return;
        alias_ = tail[2];
        file_ = path;
        QString local = path;
        local.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // A missing file stays silent: the alias is open, its plays make no sound. So does one that
        // is no regular file, which the decoder would wait on.
        if (!QFileInfo(local).isFile()) {
            sounding_ = false;
            return;
        }
        // Decoded once: the games close and open the same file at every deal.
        if (local != decodedFile_) {
            if (!effect_)
                effect_ = std::make_unique<QSoundEffect>();
            effect_->setSource(QUrl::fromLocalFile(local));
            decodedFile_ = local;
            ++decodes_;
        }
        sounding_ = true;
        return;
    }

    if (words.size() < 2 || alias_.isEmpty() || words[1].compare(alias_, Qt::CaseInsensitive) != 0)
        return;

    if (Is(verb, "play")) {
        // "play <alias>" or "play <alias> from 0": either way from the start.
        if (words.size() != 2 &&
            !(words.size() == 4 && Is(words[2], "from") && words[3] == QLatin1String("0")))
            return;
        if (!sounding_ || effect_->status() == QSoundEffect::Error)
            return;
        ++plays_;
        effect_->stop();
        effect_->play();
    } else if (Is(verb, "close") && words.size() == 2) {
        alias_.clear();
        file_.clear();
        // The decoded sound stays for the next open of the same file.
        if (sounding_)
            effect_->stop();
        sounding_ = false;
    }
}

} // namespace shell::ui
