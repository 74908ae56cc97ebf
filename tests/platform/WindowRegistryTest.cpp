/*
 * Checks the list of open windows, its front-to-back order and the number each window gets. A
 * newly added window goes to the front, and bringToFront() or an activation moves an older one
 * there. The registry is one shared instance, so each test relies on its windows leaving the list
 * when their unique pointers destroy them.
 */
#include "platform/windows/WindowRegistry.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <memory>

TEST(WindowRegistry, KeepsWindowsFrontToBackWithStableNumbers)
{
    WindowRegistry &registry = WindowRegistry::instance();
    auto first = std::make_unique<QMainWindow>();
    auto second = std::make_unique<QDialog>();
    auto third = std::make_unique<QMainWindow>();
    registry.add(first.get());
    registry.add(second.get());
    registry.add(third.get());
    registry.add(third.get()); // twice changes nothing

    EXPECT_EQ(registry.windows(), (QList<QWidget *> { third.get(), second.get(), first.get() }));
    const int firstNumber = registry.number(first.get());
    const int secondNumber = registry.number(second.get());
    EXPECT_NE(firstNumber, 0);
    EXPECT_NE(firstNumber, secondNumber);

    // Raising a window changes the order, never the numbers.
    registry.bringToFront(first.get());
    EXPECT_EQ(registry.windows(), (QList<QWidget *> { first.get(), third.get(), second.get() }));
    EXPECT_EQ(registry.number(first.get()), firstNumber);
    EXPECT_EQ(registry.windowWithNumber(secondNumber), second.get());

    // Hidden windows stay listed; destroyed ones go, and their number is not reused.
    second->hide();
    EXPECT_TRUE(registry.contains(second.get()));
    // The search goes by type: this is the only dialog, found although it is hidden and last in
    // the order.
    EXPECT_EQ(registry.first<QDialog>(), second.get());
    second.reset();
    EXPECT_EQ(registry.windows(), (QList<QWidget *> { first.get(), third.get() }));
    EXPECT_EQ(registry.windowWithNumber(secondNumber), nullptr);
    EXPECT_EQ(registry.first<QDialog>(), nullptr);
    auto fourth = std::make_unique<QDialog>();
    registry.add(fourth.get());
    // A number kept from the destroyed dialog must not lead to this new one.
    EXPECT_NE(registry.number(fourth.get()), secondNumber);
}

TEST(WindowRegistry, ActivationBringsAWindowToTheFront)
{
    WindowRegistry &registry = WindowRegistry::instance();
    auto back = std::make_unique<QMainWindow>();
    auto front = std::make_unique<QMainWindow>();
    registry.add(back.get());
    registry.add(front.get());
    QEvent activate(QEvent::WindowActivate);
    // Sent directly, so no window has to be shown or activated by the desktop; the registry must
    // be watching the window's events to notice.
    QCoreApplication::sendEvent(back.get(), &activate);
    EXPECT_EQ(registry.windows().first(), back.get());
}
