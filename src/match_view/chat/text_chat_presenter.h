#pragma once

#include "foundation/presenters/ui_presenters.h"
#include "match/event_hud/event_widget_models.h"
#include "platform/services/hosted/hosted_backend.h"

namespace qd {

class TextChatPresenter : public qd::UIWidgetPresenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, windowOpen)
    /// These two hold {avatarUrl, name, message, own}: the whole match's lines, and those of the last 5 s (a received
    /// one shows empty, `waiting`, until its sender is known).
    QD_ROWS(history)
    QD_ROWS(bubbles)

public:
    Q_INVOKABLE void setWindowOpen(bool open);
    Q_INVOKABLE void submit(const QString& text);

private:
    UIWidgetModel& Model() override { return *_model; }
    void Initialize() override;
    /// Shown only where the match's kind offers chat.
    bool ActiveCheck(bool modelActive) override;
    Task<> OnOpponentMessage(PlayerMessage message);
    void Show(const PlayerMessage& message, bool own, const QVariant& waitingBubble = {});

    int _bubblesMade = 0;

    Inject<TextChatModel> _model{this};
    Inject<IHostedBackend> _hosted{this};
};

} // namespace qd
