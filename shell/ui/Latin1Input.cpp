#include "shell/ui/Latin1Input.h"

#include "shell/ui/Dialogs.h"
#include "shell/ui/Files.h"

#include <QLineEdit>
#include <QValidator>

#include <utility>

namespace shell::ui {

namespace {

// Remembers the text the box holds and a refusal of new text, so that the box tells a rejected
// input only when it was this one (not a character beyond the box's length) and can put back what
// it held.
class Latin1Validator : public QValidator {
public:
    explicit Latin1Validator(QLineEdit* box)
        : QValidator(box)
        , held_(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { held_ = text; });
    }
    State validate(QString& input, int&) const override
    {
        const bool holds = TypedLatin1(input).has_value();
        refused_ = !holds && input != held_;
        return holds ? Acceptable : Invalid;
    }
    bool takeRefusal() const { return std::exchange(refused_, false); }
    QString held() const { return held_; }

private:
    QString held_;
    mutable bool refused_ = false;
};

} // namespace

void RefuseNonLatin1(QLineEdit* box, const QString& title)
{
    auto* validator = new Latin1Validator(box);
    box->setValidator(validator);
    QObject::connect(box, &QLineEdit::inputRejected, box, [box, validator, title] {
        if (!validator->takeRefusal())
            return;
        // setText keeps text its validator refuses: put back what the box held, as typing does.
        if (!TypedLatin1(box->text()))
            box->setText(validator->held());
        QWidget* window = box->window();
        Dialogs::current().critical(window, title.isEmpty() ? window->windowTitle() : title,
                                    NonLatin1Refusal());
    });
}

QString NonLatin1Refusal()
{
    return QStringLiteral("That character cannot be stored: the game's files hold Western European "
                          "letters and signs only. The text stays as it was.");
}

std::optional<std::string> StoredText(QLineEdit* box, const QString& title)
{
    std::optional<std::string> text = TypedLatin1(box->text());
    if (!text)
        Dialogs::current().critical(box->window(), title, NonLatin1Refusal());
    return text;
}

} // namespace shell::ui
