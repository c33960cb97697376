#pragma once

#include "foundation/analytics/analytics.h"
#include "foundation/logging/logger.h"
#include "foundation/presenters/close_button_model.h"
#include "foundation/presenters/ui_models.h"
#include "platform/engine/presenter.h"

namespace qd {

/// A view that follows its model's `Active`, as `visible: presenter.active`.
class UIWidgetPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ANONYMOUS
    QD_OUTPUT(bool, active)

public:
    /// One logger for every widget and popup; a subclass that logs under its own name names it where it logs.
    static const Logger Log;

protected:
    virtual UIWidgetModel& Model() = 0;
    /// The subclass's own set-up, at creation.
    virtual void Initialize() {}
    /// The visibility that a value of `Active` asks for.
    virtual bool ActiveCheck(bool modelActive) { return modelActive; }
    virtual void ToggleVisibility(bool visible) { _active = visible; }

private:
    void OnCreate() final;
};

/// What pages and popups share: while active they are in the close chain, and each opening goes to analytics.
class ClosablePresenter : public qd::Presenter, public ICloseButtonListener {
    Q_OBJECT
    QML_ANONYMOUS
    QD_OUTPUT(bool, active)

public:
    /// What the back key would do to this page or popup.
    Q_INVOKABLE void close();

protected:
    virtual std::string AnalyticsPageName() const = 0;
    /// The subclass's own set-up, at creation.
    virtual void Initialize() {}
    /// After `Initialize`, and whenever the language changes.
    virtual void UpdateTexts() {}
    virtual void ToggleVisibility(bool visible) { _active = visible; }
    /// For a subclass whose `ActiveCheck` looks at more than `Active`, when that changes.
    void RefreshVisibility() { Show(VisibilityFor(ModelActive().Value())); }

private:
    virtual const Property<bool>& ModelActive() = 0;
    /// The visibility that a value of the model's `Active` asks for.
    virtual bool VisibilityFor(bool modelActive) { return modelActive; }
    void OnCreate() final;
    void OnEnable() final;
    void OnActiveChanged(bool active);
    void Show(bool visible);
    /// In the close chain while shown.
    void Register(bool visible);

    Inject<IAnalytics> _pageAnalytics{this};
    Inject<CloseButtonModel> _closeChain{this};
};

class UIPopupPresenter : public qd::ClosablePresenter {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr const Logger& Log = UIWidgetPresenter::Log;

protected:
    virtual UIWidgetModel& Model() = 0;
    /// As a widget's: the visibility that a value of `Active` asks for.
    virtual bool ActiveCheck(bool modelActive) { return modelActive; }

private:
    const Property<bool>& ModelActive() final { return Model().Active; }
    bool VisibilityFor(bool modelActive) final { return ActiveCheck(modelActive); }
};

class PagePresenter : public qd::ClosablePresenter {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    virtual PageModel& Model() = 0;

private:
    const Property<bool>& ModelActive() final { return Model().Active; }
};

class CloseButtonPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void press();

private:
    Inject<CloseButtonModel> _model{this};
};

} // namespace qd
