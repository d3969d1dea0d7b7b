/*
 * Checks line edits against Latin-1 with one conversion, TypedLatin1, applied twice: by a
 * validator at each edit and by StoredText on reading, both reporting through Refuse.
 */
#include "cardswap/ui/Latin1Input.h"

#include "shell/ui/Dialogs.h"
#include "shell/ui/Files.h"

#include <QLineEdit>
#include <QValidator>

namespace cardswap::ui {

namespace {

class Latin1Validator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        // Invalid, unlike Intermediate, makes the line edit drop the edit and emit inputRejected.
        return shell::ui::TypedLatin1(input) ? Acceptable : Invalid;
    }
};

void Refuse(QLineEdit* box, const QString& title)
{
    shell::ui::Dialogs::current().critical(
        box->window(), title,
        QStringLiteral("That character cannot be stored: the game's files hold Western European "
                       "letters and signs only. The text stays as it was."));
}

} // namespace

void RefuseNonLatin1(QLineEdit* box, const QString& title)
{
    // setValidator takes no ownership, so the box as parent deletes the validator.
    box->setValidator(new Latin1Validator(box));
    // With the box as context the connection ends with it, so the captured pointer stays valid.
    QObject::connect(box, &QLineEdit::inputRejected, box, [box, title] { Refuse(box, title); });
}

std::optional<std::string> StoredText(QLineEdit* box, const QString& title)
{
    std::optional<std::string> text = shell::ui::TypedLatin1(box->text());
    if (!text)
        Refuse(box, title);
    return text;
}

} // namespace cardswap::ui
