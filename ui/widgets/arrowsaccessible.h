// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

namespace pelorin {

class SpinArrows;

// What assistive technology learns of a counter's arrows: a spin box with
// its count as value, whose increase action is the counter's key. AT-SPI
// gives that key as the action's key binding, which screen readers announce.
// A spin box, not a slider: screen readers tell a slider's value as a share
// of its range too, and a count of 3 out of 32767 is "0 percent".
class ArrowsAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ArrowsAccessible(SpinArrows *arrows);

    void *interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    SpinArrows *arrows() const;
    QString key() const;
};

// For QAccessible::installFactory.
QAccessibleInterface *arrowsAccessible(const QString &className, QObject *object);

} // namespace pelorin
