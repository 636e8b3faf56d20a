// SPDX-License-Identifier: MIT
#include "ui/widgets/arrowsaccessible.h"

#include "ui/widgets/spinarrows.h"

namespace pelorin {

ArrowsAccessible::ArrowsAccessible(SpinArrows *arrows)
    : QAccessibleWidget(arrows, QAccessible::SpinBox)
{
}

SpinArrows *ArrowsAccessible::arrows() const
{
    return static_cast<SpinArrows *>(widget());
}

QString ArrowsAccessible::key() const
{
    return arrows()->countingKey().toString(QKeySequence::NativeText);
}

void *ArrowsAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant ArrowsAccessible::currentValue() const
{
    return arrows()->value();
}

void ArrowsAccessible::setCurrentValue(const QVariant &value)
{
    arrows()->setValue(value.toInt());
}

QVariant ArrowsAccessible::maximumValue() const
{
    return arrows()->maximum();
}

QVariant ArrowsAccessible::minimumValue() const
{
    return arrows()->minimum();
}

QVariant ArrowsAccessible::minimumStepSize() const
{
    return arrows()->singleStep();
}

QStringList ArrowsAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
}

// The two actions are the two arrows: increase is the lower one.
void ArrowsAccessible::doAction(const QString &actionName)
{
    if (actionName == increaseAction())
        arrows()->step(QAbstractSlider::SliderSingleStepAdd);
    else if (actionName == decreaseAction())
        arrows()->step(QAbstractSlider::SliderSingleStepSub);
    else
        QAccessibleWidget::doAction(actionName);
}

// The counting key adds one, so it is the increase action's alone. The
// arrows have no accelerator either, since a bridge that finds no binding
// for an action announces the accelerator instead.
QStringList ArrowsAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == increaseAction() && !key().isEmpty())
        return {key()};
    return {};
}

QAccessibleInterface *arrowsAccessible(const QString &className, QObject *object)
{
    auto *arrows = qobject_cast<SpinArrows *>(object);
    if (arrows && className == QLatin1String(SpinArrows::staticMetaObject.className()))
        return new ArrowsAccessible(arrows);
    return nullptr;
}

} // namespace pelorin
