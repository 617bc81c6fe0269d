#include "form2.h"

#include "file_system.h"
#include "help_text.h"
#include "platform.h"
#include "translations.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace sfumatrix {

Form2::Form2(Platform& platform, QWidget* parent)
    : QDialog(parent), platform_(platform)
{
    setAttribute(Qt::WA_DeleteOnClose); // closing destroys the window
    setWindowTitle(tr("Informazioni sul programma"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setFixedSize(452, 213);

    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(8, 8, 433, 169);
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont textFont(QStringLiteral("Courier New"));
    textFont.setPointSizeF(8.25);
    textFont.setStyleHint(QFont::TypeWriter);
    Text1->setFont(textFont);
    Text1->setAccessibleName(tr("Informazioni sul programma"));

    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Command1->setGeometry(184, 184, 89, 25);
    QFont buttonFont(QStringLiteral("MS Sans Serif"));
    buttonFont.setPointSizeF(8.25);
    Command1->setFont(buttonFont);
    // Enter and Escape close the window too.
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(this, &QDialog::rejected, this, &QWidget::close);

    setTabOrder(Text1, Command1);
}

void Form2::Form_Load()
{
    std::string bytes;
    const QDir folder(platform_.programFolder());
    FileOutcome read = FileOutcome::failure(QString());
    if (SpokenLanguage() == i18n::Language::English)
        read = FileSystem::readSmallFile(folder.filePath(QString::fromLatin1(kEnglishHelpFileName)), bytes);
    if (!read.ok)
        read = FileSystem::readSmallFile(folder.filePath(QString::fromLatin1(kHelpFileName)), bytes);
    helpMissing_ = !read.ok;
    Text1->setPlainText(read.ok ? HelpTextFromBytes(bytes) : QString());
    Text1->moveCursor(QTextCursor::Start);
}

void Form2::showCentred()
{
    move(platform_.screen().centredTopLeft(frameGeometry().size()));
    show();
    raise();
    activateWindow();
    Text1->setFocus();
}

void Form2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (helpMissing_ && !helpMessageShown_) {
        helpMessageShown_ = true;
        // Beside the window, once it is on screen, and without holding up the menu command.
        QTimer::singleShot(0, this, [this] {
            platform_.messageBox({tr("Non è possibile leggere help.txt"), tr("Attenzione"),
                                  MsgButtons::Ok, MsgIcon::Exclamation, MsgButton::Ok});
        });
    }
}

void Form2::Command1_Click() { close(); }

} // namespace sfumatrix
