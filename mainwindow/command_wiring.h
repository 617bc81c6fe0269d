// Wiring a menu item or a control of the main window to the handler it runs as one command.
#pragma once

#include "tool_host.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QObject>

namespace sfumatrix {

// Settings, and the moves through the history itself, are commands but no steps of it.
enum class Recording { Step, NoStep };

// Whenever sender sends signal, target's handler runs as one command of host,
// with as many of the signal's arguments as it takes.
template <typename Sender, typename Signal, typename Target, typename... Args>
void connectCommand(ToolHost& host, Sender* sender, Signal signal, Target* target, void (Target::*handler)(Args...),
                    Recording recording = Recording::Step)
{
    const bool recorded = recording == Recording::Step;
    QObject::connect(sender, signal, target, [&host, target, handler, recorded](Args... args) {
        host.runCommand([=] { (target->*handler)(args...); }, recorded);
    });
}

// A menu item, when triggered.
template <typename Target>
void connectCommand(ToolHost& host, QAction* action, Target* target, void (Target::*handler)(),
                    Recording recording = Recording::Step)
{
    connectCommand(host, action, &QAction::triggered, target, handler, recording);
}

// A button, when clicked.
template <typename Target>
void connectCommand(ToolHost& host, QAbstractButton* button, Target* target, void (Target::*handler)(),
                    Recording recording = Recording::Step)
{
    connectCommand(host, button, &QAbstractButton::clicked, target, handler, recording);
}

// A new item at the end of menu, running handler.
template <typename Target>
QAction* addCommand(ToolHost& host, QMenu* menu, const QString& text, Target* target, void (Target::*handler)(),
                    Recording recording = Recording::Step)
{
    QAction* action = menu->addAction(text);
    connectCommand(host, action, target, handler, recording);
    return action;
}

} // namespace sfumatrix
