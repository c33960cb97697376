/*
 * Connects the focus and narrator models to their views. Each presenter starts when its model's
 * Active turns true and reports the end of the view's closing animation through
 * DismissAnimationComplete, on which the guide controller finishes the request.
 */
#include "tutorial/guide/scene/guide_presenters.h"

#include "foundation/text/localization.h"

namespace qd {

void FocusPresenter::OnCreate() {
    Bind(_blockInteraction, _model->BlockInteraction);
    Bind(_showFocusHole, _model->ShowFocusHole);
    Bind(_focusScale, _model->FocusScale);
    Bind(_active, _model->Active);
    _model->Active.WhereTrue().Subscribe(*this, [this] {
        // Once right away, so that the area is set before the first late frame.
        FollowTarget();
        EveryLateFrame(*this, [this] { FollowTarget(); });
        After(*this, Seconds(_model->ClickActionAllowedDelayInSeconds.Value()), [this] { _showHand = true; });
    });
}

void FocusPresenter::FollowTarget() {
    const GuideTargetPtr& target = _model->GuideTargetRectTransform.Value();
    if (const QQuickItem* const item = target ? target->Item.data() : nullptr)
        _area = item->mapRectToItem(view(), item->boundingRect());
}

void FocusPresenter::dismissAnimationFinished() {
    Handle([this] { _model->DismissAnimationComplete.Execute(); });
}

void NarratorPresenter::OnCreate() {
    Bind(_active, _model->Active);
    _model->Active.WhereTrue().Subscribe(*this, &NarratorPresenter::Narrate);
    // A second tap within 200 ms is dropped, so a quick double tap doesn't skip a text.
    _clicked.ThrottleFirst(200ms).Subscribe(*this, [this] {
        _canContinue = false;
        _tapped.Execute();
    });
}

Task<> NarratorPresenter::Narrate() {
    co_await Delay(700ms);
    _showBubble = true;
    co_await Delay(300ms);
    // One tap per text: with three terms the third tap starts the closing animation. The first
    // text appears 700 + 300 = 1000 ms after activation.
    for (const std::string& term : _model->Texts.Value()) {
        _text = Localization::GetTranslation(term);
        Q_EMIT animateText();
        co_await _tapped.Wait(*this);
    }
    Q_EMIT animateDismiss();
}

void NarratorPresenter::tapToContinue() {
    Handle([this] { _clicked.Execute(); });
}

void NarratorPresenter::textAnimationFinished() {
    Handle([this] { _canContinue = true; });
}

void NarratorPresenter::dismissAnimationFinished() {
    Handle([this] { _model->DismissAnimationComplete.Execute(); });
}

} // namespace qd
