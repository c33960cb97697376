/*
 * Connects the login screens to their models. LoginPagePresenter mirrors the model's flags and
 * turns clicks into commands, the terms popup closes itself after its slide, and the background
 * cycles through hands of cards. The sign-in work itself starts in LoginPageController, which
 * subscribes to those commands.
 */
#include "backend/login_page/login_page_presenters.h"

#include "foundation/text/localization.h"

namespace qd {
namespace {

constexpr Seconds TermsSlideTime = 0.25s;
constexpr Seconds TimePerSlide = 4s;
// Each row is one slide of three card ids, and every id needs a card configuration, because
// OnCreate dereferences the lookup.
constexpr int SlideCardIds[][3]{{138, 3, 108}, {123, 6, 116}, {126, 11, 124}, {135, 16, 112}};

QString Translated(const std::string& term) {
    return QString::fromStdString(Localization::GetTranslation(term));
}

QVariantMap FaceOf(const GameCardConfiguration& card) {
    return {{"name", ToView<QString>(card.LastName)},
            {"rarity", ToView<QString>(card.Rarity).toLower()},
            {"portrait", ToView<QString>(card.PlayerImageAddress)}};
}

} // namespace

void LoginPagePresenter::Initialize() {
    Bind(_guestLoading, _model->GuestLoginInProgress);
    Bind(_facebookLoading, _model->FacebookLoginInProgress);
    Bind(_googleLoading, _model->GoogleLoginInProgress);
    Bind(_appleLoading, _model->AppleLoginInProgress);
    Bind(_googleSupported, _model->GoogleLoginSupported);
    Bind(_appleSupported, _model->AppleLoginSupported);
}

void LoginPagePresenter::Close() {
    _application->Quit();
}

void LoginPagePresenter::continueAsGuest() {
    Handle([this] { _model->ContinueAsGuest.Execute(); });
}

void LoginPagePresenter::signInWithFacebook() {
    Handle([this] { _model->SignInWithFacebook.Execute(); });
}

void LoginPagePresenter::signInWithGoogle() {
    Handle([this] { _model->SignInWithGoogle.Execute(); });
}

void LoginPagePresenter::signInWithApple() {
    Handle([this] { _model->SignInWithApple.Execute(); });
}

void TermsOfUsePopupPresenter::UpdateTexts() {
    // Upper-cased after the lookup, since the term itself is the key.
    _title = Translated("Terms of service").toUpper();
    // Adds white to the bold passages, with the colour tags nested inside the bold ones.
    _description =
        Translated("TermsDialogDescription").replace("<b>", "<b><color=#ffffff>").replace("</b>", "</color></b>");
    _confirmLabel = Translated("CONFIRM").toUpper();
}

void TermsOfUsePopupPresenter::confirm() {
    Handle([this] {
        _leaving = true;
        // The model stays active for the 0.25 s of the slide and only then turns inactive.
        After(*this, TermsSlideTime, [this] { _model->Active.Set(false); });
    });
}

void TermsOfUsePopupPresenter::openTerms() {
    Handle([this] { _application->OpenUrl(_environment->WebsiteUrl + "/terms-and-conditions"); });
}

void BackgroundSlideshowPresenter::OnCreate() {
    QVariantList hands;
    for (const auto& cardIds : SlideCardIds) {
        QVariantList hand;
        for (const int cardId : cardIds) hand.append(FaceOf(*_cards->GameCardConfigurationByCardId(cardId)));
        // Wrapped in a QVariant because appending a bare QVariantList would join its elements to
        // the outer list instead of nesting it.
        hands.append(QVariant(hand));
    }

    constexpr int count = std::size(SlideCardIds);
    _current = _random->Range(0, count);
    _slides = hands;
    // Wraps after the last slide: with four of them, 3 goes to (3 + 1) % 4 = 0.
    Every(*this, TimePerSlide, [this] { _current = (current() + 1) % count; });
}

} // namespace qd
