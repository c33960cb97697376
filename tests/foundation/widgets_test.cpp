/*
 * Drives the shared widgets on one test sheet and checks what they show, play and store. The
 * sheet's scene is a child of a services scene, so services can still be asked after the sheet is
 * unloaded. Tests set properties or invoke functions on the sheet's root item, then look at the
 * screen, the services or the log. Image downloads are answered by hand, which lets a test choose
 * their order and outcome.
 */
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <ranges>

#include "foundation/build_info/build_meta_data.h"
#include "foundation/foundation_installer.h"
#include "foundation/guide/guide_target_manager.h"
#include "foundation/images/image_cache_service.h"
#include "foundation/records/enums.h"
#include "foundation/sound/sound_system.h"
#include "foundation/text/game_theme_colors.h"
#include "foundation/time/time_provider.h"
#include "foundation/widgets/widget_presenters.h"
#include "platform/engine/engine.h"
#include "platform/engine/translations.h"
#include "platform/runtime/assets.h"
#include "support/device_time.h"
#include "support/screen.h"

namespace qd {
namespace {

struct PatientImages : IImageBackendClient {
    // Indexing creates the entry on the first request, so the map's size is the number of
    // different addresses asked for.
    Task<ImageResult> GetImageAsTexture(std::string url) override { return Downloads[url].GetTask(); }

    // Only for an address already requested: at() throws for others. The picture is a single
    // colour, so one pixel is enough to recognise it.
    void Deliver(const std::string& url, QColor color) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(color);
        Downloads.at(url).Complete(image);
    }
    void Fail(const std::string& url) { Downloads.at(url).Complete(std::unexpected(BackendError("Gone"))); }

    std::map<std::string, Completion<ImageResult>> Downloads;
};

// Installs the usual persistence and interface, but binds the image backend and the clock to test
// versions.
void InstallServices(Container& scene) {
    InstallPersistence(scene);
    InstallCommonUiComponents(scene);
    InstallCommonUi(scene);
    scene.Bind<PatientImages, IImageBackendClient>();
    scene.Bind<ImageCacheService>();
    scene.Bind<DeviceTime, ITimeProvider>();
    scene.Bind<EnvironmentPurpose>();
}

struct Widgets : testing::Test {
    // The sheet names Services as its parent, so Services is loaded first. The engine and screen
    // are members and already exist when this body runs.
    Widgets() {
        simulation.Await(engine.Scenes().Load("Services"));
        simulation.Await(engine.Scenes().Load("Sheet"));
    }

    // Resolves from the services scene, not the sheet's, so the reference outlives an unloaded
    // sheet.
    template <class T>
    T& Get() {
        return engine.Scenes().ContextOf("Services").Resolve<T>();
    }

    QQuickItem& Sheet() { return screen.WaitFor("sheet"); }

    // Reads the pixel at the item's centre from a picture of the whole window. The picture is in
    // device pixels, so the position is scaled: a centre at (50, 20) with a ratio of 2 is pixel
    // (100, 40).
    QColor ColorOf(const std::string& what) {
        const QQuickItem& item = screen.WaitFor(what);
        const QImage picture = item.window()->grabWindow();
        return picture.pixelColor(
            (item.mapToScene(item.boundingRect().center()) * picture.devicePixelRatio()).toPoint());
    }

    Simulation simulation;
    Engine engine{simulation.Folder("profile"),
                  1,
                  {{.Name = "Services", .Install = InstallServices},
                   {.Name = "Sheet", .Parents = {"Services"}, .View = TestView("foundation/WidgetSheet.qml")}}};
    // Needs the engine's stage, so it has to stay declared after the engine.
    Screen screen{simulation, engine.Root().Resolve<Stage>()};
};

TEST_F(Widgets, ARemoteImageShowsOnlyItsLatestWebAddress) {
    auto& images = Get<PatientImages>();
    const QColor placeholder = ColorOf("remote");
    // The first address is replaced while its download is still open. Its red picture arrives last
    // and must not cover the green one.
    Sheet().setProperty("avatarUrl", "http://host/old");
    Sheet().setProperty("avatarUrl", "https://host/new");
    images.Deliver("https://host/new", Qt::green);
    images.Deliver("http://host/old", Qt::red);
    EXPECT_EQ(ColorOf("remote"), QColor(Qt::green));

    Sheet().setProperty("avatarUrl", "file:///etc/passwd");
    // Still the two web addresses: one with another scheme is never passed to the backend, and the
    // view goes back to its placeholder.
    EXPECT_EQ(images.Downloads.size(), 2u);
    EXPECT_EQ(ColorOf("remote"), placeholder);
}

TEST_F(Widgets, AnAvatarThatCannotBeHadIsLoggedByTheServiceAndItsView) {
    simulation.AllowError("Failed to download image from 'https://host/gone': Gone");
    auto& images = Get<PatientImages>();
    const QColor placeholder = ColorOf("remote");
    Sheet().setProperty("avatarLogger", "PlayerPanelView");
    Sheet().setProperty("avatarUrl", "https://host/gone");
    images.Fail("https://host/gone");
    // The same failure is logged twice, in different words: by the service with the address in
    // quotes, and by the view under the logger name it was given.
    EXPECT_EQ(
        simulation.CountMessages("[ImageCacheService]\u00a0Failed to download image from 'https://host/gone': Gone"),
        1);
    EXPECT_EQ(simulation.CountMessages("[PlayerPanelView]\u00a0Failed to download image https://host/gone: Gone"), 1);
    EXPECT_EQ(ColorOf("remote"), placeholder);
}

TEST_F(Widgets, APlayerPanelShowsItsFixedLinesAndAnAvatarOnlyWhenGivenOne) {
    auto& images = Get<PatientImages>();
    EXPECT_EQ(screen.TextOf("panel"), "Club name League name 12 500");
    EXPECT_FALSE(screen.Shows("panel > avatar")) << "No address and no art";

    Sheet().setProperty("panelUrl", "");
    // An empty address is not the same as none: the frame appears, but nothing is requested for
    // it.
    EXPECT_TRUE(screen.Shows("panel > avatar")) << "An empty address shows an empty picture";
    Sheet().setProperty("panelUrl", "https://host/panel");
    simulation.Step();
    // The two iterators come from separate temporary views, which works because they point into
    // the map itself.
    const std::vector<std::string> fetched(std::views::keys(images.Downloads).begin(),
                                           std::views::keys(images.Downloads).end());
    EXPECT_EQ(fetched, std::vector<std::string>{"https://host/panel"}) << "Art in place of an address fetches nothing";
    EXPECT_TRUE(screen.Shows("spritePanel > avatar"));
}

TEST_F(Widgets, AVersionLabelNamesThePurposeChosenForItNotTheRunningOne) {
    // Makes sure the running purpose differs from the Staging on the label, or the next check
    // would prove nothing.
    ASSERT_EQ(Get<EnvironmentPurpose>(), EnvironmentPurpose::Local);
    EXPECT_EQ(screen.TextOf("appVersion"), BuildMetaData::Instance().FullVersionText() + " (Staging)");
}

TEST_F(Widgets, TheLoadingOverlayGoesIdle800MillisecondsAfterAPurchaseAnimation) {
    auto& overlay = Get<OverlayLoadingModel>();
    overlay.Active.Set(true);
    auto* const presenter = screen.WaitFor("overlayLoading").findChild<OverlayLoadingPresenter*>();
    ASSERT_TRUE(presenter);
    // Calls the presenter as the end of the animation would, without playing it.
    QMetaObject::invokeMethod(presenter, "purchaseCompletedAnimationCompleted");
    // Stops 50 ms before the 800 ms are over; the next run ends 50 ms after them.
    simulation.Run(0.75s);
    EXPECT_TRUE(overlay.Active.Value());
    simulation.Run(0.1s);
    EXPECT_FALSE(overlay.Active.Value());
}

TEST_F(Widgets, AMissingPlaceholderIsAnInvalidAddressOfTheEngine) {
    simulation.AllowError("Invalid address avatars/missing.");
    Sheet().setProperty("avatarPlaceholder", "avatars/missing");
    // Called only to have the item found and the window drawn; the colour does not matter here.
    ColorOf("remote");
    EXPECT_GE(simulation.CountMessages("Invalid address avatars/missing."), 1);
    // The engine reports the address itself, so the image widget must not log it a second time.
    EXPECT_EQ(simulation.CountMessages("[FramedImage]"), 0);
}

TEST_F(Widgets, ACountdownKeepsItsLastFiguresAndTheAcademyHasNoTier) {
    // 26 hours make 1 day and 2 hours, and of the 4.5 seconds only the whole 4 are shown. The half
    // second keeps the figure away from a change at the moment it is read.
    Sheet().setProperty("endTime", QVariant::fromValue<DateTime>(Time::UtcNow() + 26h + 3min + 4500ms));
    EXPECT_EQ(screen.TextOf("countdown"), "1 DAYS 2 HOURS 3 MIN 4 SEC");
    screen.Save("widgets", 1s);
    // Far beyond the end time. The label keeps the 3 seconds it last showed during the saved
    // second, instead of falling to zero or below.
    simulation.Skip(48h);
    EXPECT_EQ(screen.TextOf("countdown"), "1 DAYS 2 HOURS 3 MIN 3 SEC");

    EXPECT_EQ(screen.TextOf("worldClass"), "TIER 3");
    EXPECT_EQ(screen.WaitFor("worldClass > tier").property("color").value<QColor>(),
              GameThemeColors::LeagueColor(League::WorldClass));
    EXPECT_FALSE(screen.Shows("academy > tier"));

    // A new language sets the tier's text again, unless the tier is 0.
    Translations::SetLanguage("es");
    EXPECT_EQ(screen.TextOf("worldClass"), "RANGO 3");
    // Keeps its English text after the change of language, which is how the exception for tier 0
    // shows.
    EXPECT_EQ(screen.TextOf("tierless"), "TIER 0");
    // The language is set by a static call and not on this fixture's engine, so it is put back for
    // the tests that follow.
    Translations::SetLanguage("en");
}

TEST_F(Widgets, SlidersSetVolumesAndMusicEndsWithItsView) {
    auto& sounds = Get<SoundSystem>();
    // The speaker button silences the group, and pressing it again gives half volume.
    screen.Press("MusicVolume > speaker");
    EXPECT_EQ(sounds.Volume(MixerGroup::Music), 0);
    screen.Press("MusicVolume > speaker");
    EXPECT_EQ(sounds.Volume(MixerGroup::Music), 0.5f);
    const QPointF slider = screen.CentreOf(screen.WaitFor("SFXVolume > slider"));
    // Ends at x = 5, left of where the track begins, so the value has to stop at 0. The menu's
    // volume checked after it shows that each slider moves only its own group.
    screen.Drag(slider, {5, slider.y()});
    EXPECT_EQ(sounds.Volume(MixerGroup::SFX), 0);
    EXPECT_EQ(sounds.Volume(MixerGroup::Menu), 1);

    // The track is inset by 10 units on each side of the slider's area; the value is where it is pressed.
    const QQuickItem& menu = screen.WaitFor("MenuVolume > slider");
    // On a slider 220 wide the track is 200, so 0.37 lies at 10 + 74 = 84.
    screen.PressAt(screen.PointOf(menu, {10 + 0.37 * (menu.width() - 20), menu.height() / 2}));
    EXPECT_NEAR(sounds.Volume(MixerGroup::Menu), 0.37f, 0.005f) << "Not in steps";

    EXPECT_TRUE(sounds.IsPlaying("menu_music"));
    // The sound system belongs to the parent scene and lives on, so the music ends because its
    // view does.
    simulation.Await(engine.Scenes().Unload("Sheet"));
    EXPECT_FALSE(sounds.IsPlaying("menu_music"));
}

TEST_F(Widgets, AFeedbackThatLoopsOnFinishRepeatsWhileEnabled) {
    auto& sounds = Get<SoundSystem>();
    const Seconds length(AudioClip::Load(Assets::Path("sounds/whistle.wav")).Length());
    Sheet();
    EXPECT_TRUE(sounds.IsPlaying("whistle"));
    // Three and a half lengths cannot be filled by one whistle, so new ones must have followed it.
    simulation.Run(3.5 * length);
    EXPECT_TRUE(sounds.IsPlaying("whistle")) << "A new whistle follows each one that ends";

    Sheet().setProperty("whistling", false);
    EXPECT_TRUE(sounds.IsPlaying("whistle")) << "Disabled, it does not stop what plays";
    // Enough for the whistle now playing to end; one started after the feedback was disabled would
    // still be heard.
    simulation.Run(length + 0.2s);
    EXPECT_FALSE(sounds.IsPlaying("whistle"));
}

TEST_F(Widgets, AFeedbackWithoutASoundWarnsAndPlaysNothing) {
    QMetaObject::invokeMethod(&Sheet(), "playUnnamed");
    EXPECT_EQ(simulation.CountMessages("SoundFeedback.Play: Sound config is null"), 1);
    // The feedback stops at the missing name itself and never asks the sound system for it.
    EXPECT_EQ(simulation.CountMessages("There is no sound named"), 0);
}

TEST_F(Widgets, EachEntryOfAFeedbackPlaysAfterItsOwnDelayAndStopEndsThemAll) {
    auto& sounds = Get<SoundSystem>();
    const Seconds kick(AudioClip::Load(Assets::Path("sounds/kick.wav")).Length());
    const Seconds whistle(AudioClip::Load(Assets::Path("sounds/whistle.wav")).Length());
    // The sheet's looping whistle is switched off and cleared first, so that a whistle heard later
    // can only come from the chord.
    Sheet().setProperty("whistling", false);
    sounds.StopAllSoundsOfType("whistle");
    simulation.Run(whistle + 0.2s);
    ASSERT_FALSE(sounds.IsPlaying("whistle"));

    QMetaObject::invokeMethod(&Sheet(), "playChord");
    EXPECT_TRUE(sounds.IsPlaying("kick"));
    EXPECT_TRUE(sounds.IsPlaying("whistle"));
    // By now the kick and the first whistle have both ended. The whistle still playing is the
    // entry delayed by two seconds.
    simulation.Run(std::max(kick, whistle) + 0.3s);
    EXPECT_FALSE(sounds.IsPlaying("kick"));
    EXPECT_TRUE(sounds.IsPlaying("whistle")) << "Two seconds later than the first";

    QMetaObject::invokeMethod(&Sheet(), "stopChord");
    EXPECT_FALSE(sounds.IsPlaying("whistle"));
}

TEST_F(Widgets, AnInterfaceSoundWithoutAClipIsWarnedOfWhenEnabled) {
    // Waits for the sheet, so that the speakers have been enabled before their warnings are
    // counted.
    Sheet();
    EXPECT_EQ(simulation.CountMessages("No audio clip set for"), 0) << "The volume rows' speakers have theirs";
    // The warning comes when the silent tab is shown, not when the sheet is built.
    Sheet().setProperty("silentTabShown", true);
    EXPECT_EQ(simulation.CountMessages("No audio clip set for silentTab"), 1);
}

TEST_F(Widgets, GuideTargetsAreRegisteredWhileTheirViewExists) {
    auto& targets = Get<GuideTargetManager>();
    const auto card = targets.Find("Card"), button = targets.Find("Guided");
    ASSERT_TRUE(card && button);
    EXPECT_EQ(card->Kind, "Loading");
    EXPECT_FALSE(card->IsButton);
    EXPECT_TRUE(button->IsButton);
    EXPECT_EQ(button->Item->property("text"), "Guided");
    int clicks = 0;
    // Counts the application's own click signal next to the sheet's presses, so that a guided
    // press is shown to reach both.
    engine.Root().Resolve<Application>().ButtonClicked.Subscribe(simulation, [&] { ++clicks; });
    button->InvokeButtonClick();
    EXPECT_EQ(Sheet().property("presses"), 1);
    EXPECT_EQ(clicks, 1) << "A guided press clicks as a tap does";
    targets.Find("Resting")->InvokeButtonClick();
    EXPECT_EQ(Sheet().property("presses"), 1) << "and does nothing where a tap would do nothing";
    EXPECT_EQ(clicks, 1);

    // The card is now registered twice, once by its view and once here. Each Unregister takes away
    // one entry, so it is still known after the first and gone after the second.
    targets.Register(card);
    targets.Unregister(card);
    EXPECT_TRUE(targets.Contains(card)) << "Only its first occurrence goes";
    targets.Unregister(card);
    EXPECT_FALSE(targets.Contains(card));

    simulation.Await(engine.Scenes().Unload("Sheet"));
    EXPECT_TRUE(targets.RegisteredGuideTargets().empty());
    // The test still holds the target, but its item is cleared with the view. Invoking it
    // afterwards has to do nothing.
    EXPECT_FALSE(button->Item);
    button->InvokeButtonClick();
}

TEST_F(Widgets, AnAssetImageFadesItsPlaceholderOutOverTheTimeItIsGiven) {
    const QQuickItem& placeholder = screen.WaitFor("backdropPlaceholder");
    EXPECT_EQ(placeholder.opacity(), 1);
    QMetaObject::invokeMethod(&Sheet(), "hideBackdropPlaceholder");
    // Half the opacity after 0.25 s and none after 0.55 s fit a fade of half a second.
    simulation.Run(0.25s);
    EXPECT_NEAR(placeholder.opacity(), 0.5, 0.1);
    simulation.Run(0.3s);
    EXPECT_EQ(placeholder.opacity(), 0);
}

TEST_F(Widgets, APressDownIsToldAsTheFingerGoesDownOnlyOnAButtonThatCanBePressed) {
    const auto& sounds = Get<SoundSystem>();
    // Leaves the finger down, so the press-down and its haptic can be seen apart from the press,
    // which comes only on lifting.
    screen.Hold("guided");
    EXPECT_EQ(Sheet().property("pressDowns"), 1);
    EXPECT_EQ(Sheet().property("presses"), 0) << "before the tap";
    EXPECT_TRUE(sounds.IsPlaying("haptic"));
    screen.Lift();
    EXPECT_EQ(Sheet().property("presses"), 1);
    EXPECT_EQ(Sheet().property("pressDowns"), 1);

    // Lets the first press's haptic end; otherwise it would be mistaken for one from the disabled
    // button.
    simulation.Skip(2s);
    Sheet().setProperty("guidedInteractable", false);
    screen.PressAt(screen.CentreOf(screen.WaitFor("guided")));
    EXPECT_EQ(Sheet().property("presses"), 1);
    EXPECT_EQ(Sheet().property("pressDowns"), 1);
    EXPECT_FALSE(sounds.IsPlaying("haptic"));
}

} // namespace
} // namespace qd
