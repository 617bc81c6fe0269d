#pragma once

// The message boxes the windows show, as plain requests the platform shows and a test compares.

#include <QCoreApplication>
#include <QString>

namespace sfumatrix {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { Exclamation, Question, Information, Critical };
enum class MsgButton { Ok, Yes, No };

// Everything a modal message box shows; tests compare these field by field.
struct MessageBoxRequest {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::Information;
    MsgButton defaultButton = MsgButton::Ok;

    friend bool operator==(const MessageBoxRequest&, const MessageBoxRequest&) = default;
};

// The system's message boxes come in a few fixed shapes, titled in the
// program's language.
inline QString WarningTitle() { return QCoreApplication::translate("sfumatrix::MessageBox", "Attenzione"); }
inline QString InformationTitle() { return QCoreApplication::translate("sfumatrix::MessageBox", "Informazioni"); }

inline MessageBoxRequest Confirmation(const QString& text, const QString& title = WarningTitle())
{
    return {text, title, MsgButtons::YesNo, MsgIcon::Question, MsgButton::No};
}
inline MessageBoxRequest Refusal(const QString& text)
{
    return {text, InformationTitle(), MsgButtons::Ok, MsgIcon::Exclamation, MsgButton::Ok};
}
inline MessageBoxRequest Information(const QString& text, const QString& title = InformationTitle())
{
    return {text, title, MsgButtons::Ok, MsgIcon::Information, MsgButton::Ok};
}
inline MessageBoxRequest Failure(const QString& text)
{
    return {text, WarningTitle(), MsgButtons::Ok, MsgIcon::Critical, MsgButton::Ok};
}

} // namespace sfumatrix
