/*
 * Connects a presenter's C++ values to the properties that QML reads and sets. An assignment to an
 * output goes through ToView into the view's type, and ViewValue sends the property's changed
 * signal if the result differs. An input goes the other way: its setter ignores an equal value,
 * hands a new one to the property that the presenter follows, then signals the view. Rows are a
 * constant pointer to a model inside the presenter. Each of the three macros ends in a protected
 * section, so members after it need their own access label.
 */
#pragma once

#include <QString>
#include <QVariant>

#include "platform/runtime/enum_names.h"
#include "platform/runtime/property.h"

namespace qd {

/// A value as a view takes it: texts and enumerations become `QString`, and a `QVariant` wraps anything.
template <class View, class T>
View ToView(const T& value) {
    // The types decide at compile time, and the order counts: the branch for enumerations and
    // strings in a QVariant must precede the general one, or the variant would hold the C++ type
    // instead of a QString. A string literal is no std::string, so for a QString it takes the last
    // branch, QString's own constructor.
    if constexpr (std::same_as<View, QString> && ScopedEnum<T>) return QString::fromStdString(ToString(value));
    else if constexpr (std::same_as<View, QString> && std::same_as<T, std::string>)
        return QString::fromStdString(value);
    else if constexpr (std::same_as<View, QVariant> && (ScopedEnum<T> || std::same_as<T, std::string>))
        return ToView<QString>(value);
    else if constexpr (std::same_as<View, QVariant>) return QVariant::fromValue(value);
    else return View(value);
}

/// The storage of a `QD_OUTPUT`: assigning a different value tells the view.
template <class T>
class ViewValue {
public:
    explicit ViewValue(std::function<void()> changed) : _changed(std::move(changed)) {}
    // The callback of a QD_OUTPUT captures its presenter, so a copy would signal for the wrong
    // object.
    ViewValue(const ViewValue&) = delete;

    const T& Value() const { return _value; }

    template <class From>
    ViewValue& operator=(const From& from) {
        // Compared after the conversion: an int output at 2 that is assigned 2.7 gets 2 again and
        // stays silent.
        if (T value = ToView<T>(from); value != _value) {
            // Stored before the signal, since views read the property again as soon as they hear
            // it.
            _value = std::move(value);
            _changed();
        }
        return *this;
    }

private:
    // Starts as the type's default, so a first assignment of 0 to an int output sends no signal.
    T _value{};
    std::function<void()> _changed;
};

} // namespace qd

#ifdef Q_MOC_RUN
// Qt's moc needs only the property and signal declarations; the C++ around them is blanked out for
// it. Variadic, since the commas in that code would otherwise split it into several arguments.
#define QD_UNSEEN_BY_MOC(...)
#else
#define QD_UNSEEN_BY_MOC(...) __VA_ARGS__
#endif

// These three go at the top of a presenter, after Q_OBJECT.

/// A property that the view reads. The presenter assigns to `_name`, or binds it to an observable.
#define QD_OUTPUT(Type, name)                                                                                          \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                                               \
public:                                                                                                                \
    QD_UNSEEN_BY_MOC(Type name() const { return _##name.Value(); })                                                    \
    Q_SIGNAL void name##Changed();                                                                                     \
                                                                                                                       \
protected:                                                                                                             \
    QD_UNSEEN_BY_MOC(qd::ViewValue<Type> _##name{[this] { Q_EMIT name##Changed(); }};)

/// A property that the view sets. The presenter subscribes to the observable `_name`.
#define QD_INPUT(Type, name)                                                                                           \
    Q_PROPERTY(Type name READ name WRITE set_##name NOTIFY name##Changed)                                              \
public:                                                                                                                \
    QD_UNSEEN_BY_MOC(Type name() const { return _##name.Value(); })                                                    \
    QD_UNSEEN_BY_MOC(void set_##name(Type value) {                                                                     \
        if (value == name()) return;                                                                                   \
        qd::Guarded([&] { _##name.ForceSet(std::move(value)); });                                                      \
        Q_EMIT name##Changed();                                                                                        \
    })                                                                                                                 \
    Q_SIGNAL void name##Changed();                                                                                     \
                                                                                                                       \
protected:                                                                                                             \
    QD_UNSEEN_BY_MOC(qd::Property<Type> _##name;)

/// The rows of a list or repeater, as the `RowModel` `_name`.
#define QD_ROWS(name)                                                                                                  \
    Q_PROPERTY(QObject* name READ name CONSTANT)                                                                       \
public:                                                                                                                \
    QD_UNSEEN_BY_MOC(QObject* name() { return &_##name; })                                                             \
                                                                                                                       \
protected:                                                                                                             \
    QD_UNSEEN_BY_MOC(qd::RowModel _##name;)
