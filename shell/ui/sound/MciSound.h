#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>

class QSoundEffect;

namespace shell::ui {

// A small stand-in for the multimedia command strings the card games send:
//   "open <path> type waveaudio alias <alias>", "play <alias> from 0", "close <alias>".
// Results are not reported; without a sound device or file everything stays silent. The path
// may hold blanks: it runs up to the last " type ". A file is decoded once, however often it is
// closed and opened again.
class MciSound : public QObject {
    Q_OBJECT
public:
    explicit MciSound(QObject* parent = nullptr);
    ~MciSound() override;

    void send(const std::string& command);

    // For tests: the file opened under the alias, empty when closed; the plays that reached a
    // loaded sound; and how often a file was decoded.
    QString openedFile() const { return file_; }
    int plays() const { return plays_; }
    int decodes() const { return decodes_; }

private:
    QString alias_;
    QString file_;
    bool sounding_ = false; // the open alias has a sound behind it
    QString decodedFile_;   // the file the effect holds
    int plays_ = 0;
    int decodes_ = 0;
    std::unique_ptr<QSoundEffect> effect_;
};

} // namespace shell::ui
