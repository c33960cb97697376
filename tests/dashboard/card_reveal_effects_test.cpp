/*
 * Checks how the card reveal effects are coloured and timed. Two tests drive a QML sheet inside a
 * running engine: they look up its objects by property name, call their methods and read the
 * results back as properties. The play count is read from the sheet while the simulation moves the
 * time on. The last test needs no engine and compares the gradients from ParticleGradients
 * directly.
 */
#include <gtest/gtest.h>

#include "dashboard/reveal/card_reveal_effects.h"
#include "platform/engine/engine.h"
#include "support/screen.h"

namespace qd {
namespace {

// The members depend on each other in the order they are declared: the engine takes its folder
// from the simulation, and the screen takes the stage from the engine. The sheet can only be found
// in the constructor body, after its scene has loaded.
struct RevealEffects : testing::Test {
    RevealEffects() {
        simulation.Await(engine.Scenes().Load("Sheet"));
        sheet = &screen.WaitFor("sheet");
    }

    QObject* Part(const char* name) const { return sheet->property(name).value<QObject*>(); }
    int Plays() const { return sheet->property("plays").toInt(); }

    Simulation simulation;
    Engine engine{
        simulation.Folder("profile"), 1, {{.Name = "Sheet", .View = TestView("dashboard/RevealEffectSheet.qml")}}};
    Screen screen{simulation, engine.Root().Resolve<Stage>()};
    QQuickItem* sheet = nullptr;
};

TEST_F(RevealEffects, TheEllipsesRunFromTheLastColourToTheRaritysOrWhite) {
    QObject* colors = Part("colors");
    const QColor white = Qt::white, gold("#ffcc00"), green("#22dd66");
    struct Case {
        const char* rarity;
        QColor from, to;
    };
    // The rows share one object, so their order matters: the colour reached last is where the next
    // run starts. Gold after Diamond runs from white to gold, Gold again from gold to gold, and
    // Green from gold to green.
    for (const auto& [rarity, from, to] : std::vector<Case>{
             {"Diamond", white, white}, {"Gold", white, gold}, {"Gold", gold, gold}, {"Green", gold, green}}) {
        QMetaObject::invokeMethod(colors, "configureMainEffectColor", Q_ARG(QString, rarity));
        const QVariantMap gradient = colors->property("ellipseGradient").toMap();
        EXPECT_EQ(gradient["color1"].value<QColor>(), from) << rarity;
        EXPECT_EQ(gradient["color2"].value<QColor>(), to) << rarity;
        EXPECT_EQ(colors->property("ringColor").value<QColor>(), to) << rarity;
    }
}

TEST_F(RevealEffects, OnLoopNothingPlaysForTwoSecondsAndASecondPlayRestartsTheCycle) {
    QObject* effect = Part("effect");
    const auto playsAfter = [&](Seconds wait) {
        simulation.Run(wait);
        return Plays();
    };
    QMetaObject::invokeMethod(effect, "play");
    EXPECT_EQ(playsAfter(1.9s), 0);
    EXPECT_EQ(playsAfter(0.2s), 1);
    // One second into the second cycle. Had the next play not restarted it, the loop would come
    // round about one second later, inside the 1.9 seconds checked below.
    simulation.Run(1s);
    QMetaObject::invokeMethod(effect, "play");
    EXPECT_EQ(playsAfter(1.9s), 1) << "a second play restarts the cycle";
    EXPECT_EQ(playsAfter(0.2s), 2);
    EXPECT_EQ(playsAfter(2s), 3);

    effect->setProperty("playOnLoop", false);
    QMetaObject::invokeMethod(effect, "play");
    EXPECT_EQ(Plays(), 4) << "once, at once";
    // Longer than two loop periods, so a loop left running would show up in the count.
    simulation.Run(4.1s);
    EXPECT_EQ(Plays(), 4);
}

TEST(ParticleGradients, FadeEachImageFromItsStartToNothingAndLeaveTheRaysTheirOwn) {
    const QColor main("#3366ff"), white = Qt::white;
    const auto gradients = ParticleGradients(main);
    // Nine images in the table below and the rays. The assertion ends the test on another size,
    // since the table indexes into the list.
    ASSERT_EQ(gradients.size(), 10u);
    struct Case {
        ParticleImage image;
        QColor from;
        float alpha, stop;
    };
    using enum ParticleImage;
    for (const auto& [image, from, alpha, stop] : std::vector<Case>{{Glow, main, 1, 0.83f},
                                                                    {Rings, main, 0.3f, 0.5f},
                                                                    {WhiteBurst, white, 1, 1},
                                                                    {ColoredBurst, main, 1, 1},
                                                                    {SkillBurst, main, 1, 1},
                                                                    {AccuracyBurst, white, 1, 1},
                                                                    {BonusBurst, main, 1, 1},
                                                                    {HypeBurst, white, 1, 1},
                                                                    {DefenceBurst, white, 1, 1}}) {
        // Glow, for example, starts as the main colour at alpha 1 and reaches alpha 0 at 0.83,
        // while WhiteBurst starts white and fades towards the main colour.
        EXPECT_EQ(gradients[static_cast<int>(image)], CreateGradient(from, alpha, 0, main, 0, stop))
            << static_cast<int>(image);
    }
    // The rays have an entry in the list, but it is empty.
    EXPECT_FALSE(gradients[static_cast<int>(Rays)]);
}

} // namespace
} // namespace qd
