/*
 * Declares the presenter that offers emojis to the view and lists the bubbles of both sides, with
 * the emoji chat model as its source.
 */
#pragma once

#include "match/hud/widget_models.h"
#include "match/session/match_kind.h"
#include "platform/engine/presenter.h"

namespace qd {

class EmojiChatPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_OUTPUT(bool, active)
    QD_OUTPUT(bool, selectorOpen)
    /// {key, emoji}
    QD_ROWS(choices)
    /// {emoji, own}, for five seconds each.
    QD_ROWS(bubbles)

public:
    Q_INVOKABLE void setSelectorOpen(bool open);
    Q_INVOKABLE void send(const QString& key);

private:
    void OnCreate() override;
    // `own` is handed to the view with the emoji, to tell the two sides apart.
    void ShowBubble(const std::string& key, bool own);

    Inject<EmojiChatModel> _model{this};
    Inject<MatchConfig> _config{this};
};

} // namespace qd
