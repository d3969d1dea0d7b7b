/*
 * Drives MciSound with the command strings a game sends and checks which file is open, how many
 * plays counted and how often a file was decoded. A sound is opened under an alias, played by that
 * alias and closed again; a new file needs a close first. SoundFolder supplies a real wave file
 * for the tests that need plays to count, while the parsing tests use paths where no sound is
 * needed.
 */
#include "shell/ui/sound/MciSound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

using shell::ui::MciSound;

namespace {

// A short silent wave file of our own.
QByteArray SilentWave()
{
    // At 8000 samples per second this lasts a tenth of a second. Two bytes each make 1600 bytes of
    // data.
    const quint32 samples = 800;
    QByteArray data;
    // Wave files store numbers with the low byte first, so the bytes are written by shifting and
    // do not depend on the machine's own order.
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            data.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](quint16 v) {
        data.append(static_cast<char>(v & 0xFF));
        data.append(static_cast<char>(v >> 8));
    };
    data.append("RIFF");
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus 1600 of samples, so 1636.
    u32(36 + samples * 2);
    data.append("WAVEfmt ");
    u32(16);
    u16(1);     // PCM
    u16(1);     // mono
    u32(8000);  // samples per second
    u32(16000); // bytes per second
    u16(2);     // block
    u16(16);    // bits
    data.append("data");
    u32(samples * 2);
    // Signed 16-bit samples are silent at zero.
    data.append(QByteArray(static_cast<int>(samples * 2), '\0'));
    return data;
}

struct OpenCase {
    const char* command;
    const char* file; // empty: not opened
};

// The command itself names the case in the test list.
void PrintTo(const OpenCase& c, std::ostream* os)
{
    *os << '"' << c.command << '"';
}

class MciOpen : public ::testing::TestWithParam<OpenCase> {};

// The path is not quoted, so it may itself hold blanks and even the word "type". In "/tmp/a type
// b/SOUND112.WAV type waveaudio" the split has to come at the second "type". A command that is not
// accepted leaves the opened file empty.
TEST_P(MciOpen, PathRunsUpToTheLastType)
{
    MciSound sound;
    sound.send(GetParam().command);
    EXPECT_EQ(sound.openedFile(), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MciOpen,
    ::testing::Values(
        OpenCase{"open /opt/games/pellow/SOUND112.WAV type waveaudio alias voice1",
                 "/opt/games/pellow/SOUND112.WAV"},
        OpenCase{"open /home/a b/My Games/SOUND112.WAV type waveaudio alias voice1",
                 "/home/a b/My Games/SOUND112.WAV"},
        OpenCase{"open /tmp/a type b/SOUND112.WAV type waveaudio alias voice1", "/tmp/a type b/SOUND112.WAV"},
        OpenCase{"OPEN C:\\Games\\SOUND112.WAV TYPE WaveAudio ALIAS voice1", "C:\\Games\\SOUND112.WAV"},
        OpenCase{"  open   /x/S.WAV   type   waveaudio   alias   voice1  ", "/x/S.WAV"},
        OpenCase{"\topen /x/S.WAV type waveaudio\t alias\tvoice1\r\n", "/x/S.WAV"},
        // not an open we understand
        OpenCase{"open /x/S.WAV alias voice1", ""}, OpenCase{"open /x/S.WAV type sequencer alias voice1", ""},
        OpenCase{"open /x/S.WAV type waveaudio", ""}, OpenCase{"open type waveaudio alias voice1", ""},
        OpenCase{"open /x/S.WAV type waveaudio alias voice1 extra", ""},
        OpenCase{"opening /x type waveaudio alias v", ""}, OpenCase{"", ""}, OpenCase{"   ", ""},
        OpenCase{"garbage", ""}));

// A folder holding our silent wave file under the card sound's name.
class SoundFolder {
public:
    // Creates the folder and writes the wave file at once, so the path is ready for the first
    // open. A name with blanks tests the unquoted path in the command.
    explicit SoundFolder(const QString& name = QStringLiteral("cards"))
    {
        folder_ = root_.filePath(name);
        QDir().mkpath(folder_);
        QFile file(folder_ + "/SOUND112.WAV");
        if (file.open(QIODevice::WriteOnly))
            file.write(SilentWave());
    }
    std::string openCommand() const
    {
        return "open " + (folder_ + "/SOUND112.WAV").toStdString() + " type waveaudio alias voice1";
    }
    std::string path() const { return (folder_ + "/SOUND112.WAV").toStdString(); }

private:
    // Removes the folder and the wave file when it is destroyed, so a SoundFolder has to live as
    // long as its file is needed.
    QTemporaryDir root_;
    QString folder_;
};

TEST(MciSound, PlaysCountOnlyForTheOpenAliasWithItsSound)
{
    SoundFolder folder;
    MciSound sound;
    sound.send("play voice1 from 0"); // nothing open yet
    EXPECT_EQ(sound.plays(), 0);

    sound.send(folder.openCommand());
    sound.send("play voice1 from 0");
    sound.send("PLAY Voice1 FROM 0");
    sound.send("play voice1");
    sound.send("play voice2 from 0");
    sound.send("play voice1 from 0 to 5 wait");
    sound.send("play");
    // The first three plays since the open count, as case does not matter and "from 0" may be left
    // out. Another alias, extra words after "from 0" and a missing alias add nothing.
    EXPECT_EQ(sound.plays(), 3);

    sound.send("close voice2");
    EXPECT_EQ(sound.openedFile().toStdString(), folder.path());
    sound.send("close voice1");
    EXPECT_EQ(sound.openedFile(), "");
    sound.send("play voice1 from 0");
    EXPECT_EQ(sound.plays(), 3);
    sound.send("close voice1"); // closing twice is harmless
}

// Missing, or no regular file (a FIFO would keep the decoder waiting for a writer): the alias
// opens and stays silent.
TEST(MciSound, AMissingFileOrOneThatIsNoFileOpensTheAliasSilently)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("SOUND112.WAV");
    // Without the FIFO the second path would merely be missing, and the loop would test the same
    // thing twice.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const std::string& path : {std::string("/nowhere/SOUND112.WAV"), fifo.toStdString()}) {
        MciSound sound;
        sound.send("open " + path + " type waveaudio alias voice1");
        EXPECT_EQ(sound.openedFile().toStdString(), path);
        sound.send("play voice1 from 0");
        // A play counts only with a sound behind it; here the alias is open but has none.
        EXPECT_EQ(sound.plays(), 0);
        EXPECT_EQ(sound.decodes(), 0);
    }
}

TEST(MciSound, OpenWhileOpenKeepsTheFirstUntilClosed)
{
    MciSound sound;
    sound.send("open /a/ONE.WAV type waveaudio alias voice1");
    // The second open is ignored while the alias is in use. Neither file has to exist, since the
    // path is recorded even for a silent alias.
    sound.send("open /a/TWO.WAV type waveaudio alias voice1");
    EXPECT_EQ(sound.openedFile(), "/a/ONE.WAV");
    // The games' sequence: close, then open again.
    sound.send("close voice1");
    sound.send("open /a/TWO.WAV type waveaudio alias voice1");
    EXPECT_EQ(sound.openedFile(), "/a/TWO.WAV");
}

TEST(MciSound, AFolderWithBlanksPlaysEveryDealAndDecodesOnce)
{
    SoundFolder folder(QStringLiteral("My Card Games"));
    MciSound sound;
    for (int deal = 0; deal < 3; ++deal) {
        // In the first round nothing is open yet, so this close must do no harm.
        sound.send("close voice1");
        sound.send(folder.openCommand());
        EXPECT_EQ(sound.openedFile().toStdString(), folder.path());
        for (int card = 0; card < 5; ++card) {
            sound.send("play voice1 from 0");
            // Runs the event loop briefly. Five waits of 5 ms are shorter than the sound's 100 ms,
            // so plays come while an earlier one could still be running.
            QTest::qWait(5);
        }
    }
    sound.send("close voice1");
    EXPECT_EQ(sound.plays(), 15);
    // Three opens of the same path cost one decode, so the decoded sound has to outlast the close
    // between deals.
    EXPECT_EQ(sound.decodes(), 1);
}

} // namespace
