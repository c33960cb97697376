#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqml.h>

#include "platform/engine/row_model.h"
#include "platform/engine/view_value.h"
#include "platform/runtime/collection.h"
#include "platform/runtime/console.h"
#include "platform/runtime/container.h"

namespace qd {

/// The base of the object that a view creates to reach the game. Its steps, in order: `OnCreate`, `OnEnable`,
/// `OnStart` in its first enabled frame, then `OnDisable` and `OnDestroy` when the view goes, after which
/// everything it owns has ended. For a per-frame step, call `EveryFrame(*this, ...)` or `EveryFrame(WhileEnabled,
/// ...)`.
class Presenter : public QObject, public QQmlParserStatus, public Owner {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    /// True unless the view says otherwise, as in `enabled: root.visible`.
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)

public:
    /// A dependency from the scene's context, resolved just before `OnCreate`: `Inject<HomePageModel> _model{this};`
    template <class T>
    class Inject {
    public:
        explicit Inject(Presenter* presenter) {
            presenter->_injections.push_back(
                [this, presenter](Container& objects) { _object = &objects.Resolve<T>(typeid(*presenter)); });
        }
        Inject(const Inject&) = delete;

        T* operator->() const { return _object; }
        T& operator*() const { return *_object; }

    private:
        T* _object = nullptr;
    };

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);

    void classBegin() override {}
    void componentComplete() final;

Q_SIGNALS:
    void enabledChanged();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Keeps an output equal to an observable.
    template <class View, class T>
    void Bind(ViewValue<View>& output, const Observable<T>& source) {
        source.Subscribe(*this, [&output](const T& value) { output = value; });
    }

    /// Keeps one row for each item of a collection that only grows and shrinks.
    template <class T>
    void Bind(RowModel& rows, const Collection<T>& source) {
        const auto add = [&rows](const T& item) { rows.Append({QVariant::fromValue(item)}); };
        std::ranges::for_each(source.Items(), add);
        source.Added().Subscribe(*this, add);
        source.Removed().Subscribe(*this, [&rows](const T& item) { rows.Remove(QVariant::fromValue(item)); });
    }

    /// The body of every `Q_INVOKABLE`: reports exceptions, and does nothing before creation or after the end.
    template <class Function>
    void Handle(Function&& function) {
        if (_isAlive) Guarded(function);
    }

    /// Released each time the presenter is disabled.
    Owner WhileEnabled;

private Q_SLOTS:
    void End();

private:
    void Enable();
    void Disable();

    std::vector<std::function<void(Container&)>> _injections;
    bool _isEnabled = true;
    bool _isAlive = false;
    bool _isRunning = false;
    bool _hasStarted = false;
};

} // namespace qd
