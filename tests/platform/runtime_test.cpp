/*
 * Exercises the runtime's building blocks: observables, timers, coroutine tasks, owners, the
 * container and the state machine. Owner ties them together, since subscriptions, timers,
 * coroutines and cleanups belong to one and end with its release. Most tests collect values or
 * letters in a list and compare the whole of it, so order, repeats and silence all count. Where
 * time matters, a Simulation moves it.
 */
#include <gmock/gmock.h>
#include <thread>

#include "platform/runtime/container.h"
#include "platform/runtime/property.h"
#include "platform/runtime/state_machine.h"
#include "platform/runtime/worker.h"
#include "support/simulation.h"

namespace qd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Keeps what a source sends from the moment of construction. The recorder is itself the owner of
// its subscription, so releasing or destroying it stops the recording.
struct Recorder : Owner {
    explicit Recorder(const Observable<int>& source) { source.Subscribe(*this, &Recorder::Add); }
    void Add(int value) { Values.push_back(value); }
    std::vector<int> Values;
};

// The first 1 comes from subscribing, Set(1) is dropped as equal, and ForceSet(2) sends 2 a second
// time.
TEST(Observable, PropertyGivesItsValueAndDropsEqualOnesUnlessForced) {
    Property<int> property(1);
    Recorder seen(property);
    property.Set(1);
    property.Set(2);
    property.ForceSet(2);
    EXPECT_THAT(seen.Values, ElementsAre(1, 2, 2));
}

TEST(Observable, ListsAndLookAlikePointersAlwaysArrive) {
    Property<std::optional<std::vector<int>>> list;
    Property<std::shared_ptr<int>> pointer(std::make_shared<int>(1));
    // Each source is turned into a tag, 0 for the list and 1 for the pointer. Skip(1) drops the
    // value given on subscribing, so only later sets are seen.
    Recorder seen(list.Select([] { return 0; }).Skip(1).Merge(pointer.Select([] { return 1; }).Skip(1)));
    // Empty onto empty is dropped, but both equal vectors arrive. Pointers are compared by
    // address: the same one is dropped, a new one to an equal number arrives.
    list.Set(std::nullopt);
    list.Set(std::vector{1});
    list.Set(std::vector{1});
    pointer.Set(pointer.Value());
    pointer.Set(std::make_shared<int>(1));
    EXPECT_THAT(seen.Values, ElementsAre(0, 0, 1));
}

TEST(Observable, HandlerMaySetThePropertyAndEndOwnersIncludingItsOwn) {
    Property<int> property;
    auto first = std::make_unique<Owner>();
    std::unique_ptr<Recorder> ended;
    // Subscribed first, so it runs while the other two are still waiting for the 1. It destroys
    // its own owner and the recorder that is next in line, then sets the property again from
    // within.
    property.Skip(1).Subscribe(*first, [&] {
        first.reset();
        ended.reset();
        property.Set(2);
    });
    ended = std::make_unique<Recorder>(property);
    Recorder last(property);
    property.Set(1);
    // 0 comes from subscribing. The nested 2 is delivered before the outer 1 gets its turn, yet
    // the property keeps 2.
    EXPECT_THAT(last.Values, ElementsAre(0, 2, 1));
    EXPECT_EQ(property.Value(), 2);
}

TEST(Observable, CombineLatestWaitsForEverySourceAndFirstEndsTheSubscription) {
    Property<int> tens(1);
    // A command holds no value, unlike a property, so the sum has to wait for its first Execute:
    // 10 * 1 + 2 = 12, then 10 * 3 + 2 = 32.
    Command<int> ones;
    const auto sum = CombineLatest(tens, ones).Select([](int a, int b) { return 10 * a + b; });
    Recorder all(sum);
    Recorder first(sum.First());
    ones.Execute(2);
    tens.Set(3);
    EXPECT_THAT(all.Values, ElementsAre(12, 32));
    EXPECT_THAT(first.Values, ElementsAre(12));
}

TEST(Observable, TimeOperatorsFollowTheFrameLoop) {
    Simulation simulation;
    Command<int> source;
    Recorder delayed(source.Delay(1s));
    Recorder debounced(source.Debounce(1s));
    Recorder throttled(source.ThrottleFirst(1s));
    // The values go out at 0, 0.6 and 1.2 s, and the loop ends at 1.8 s. Delay delivers at 1.0 and
    // 1.6 s; Debounce starts its second anew with each value.
    for (const int value : {1, 2, 3}) {
        source.Execute(value);
        simulation.Run(0.6s);
    }
    EXPECT_THAT(delayed.Values, ElementsAre(1, 2));
    EXPECT_THAT(debounced.Values, ElementsAre());
    // The delayed 3 is due at 2.2 s, so this release drops it on its way. The debounced 3 arrives
    // at that same moment.
    delayed.Release();
    simulation.Run(0.4s);
    EXPECT_THAT(delayed.Values, ElementsAre(1, 2));
    EXPECT_THAT(debounced.Values, ElementsAre(3));
    // 2 falls into the second that 1 opened and is dropped; 3 comes at 1.2 s, after it.
    EXPECT_THAT(throttled.Values, ElementsAre(1, 3));
}

// Ten seconds would allow ten ticks. The error in the first is reported without stopping the
// timer, and the release in the third ends it from inside its own handler.
TEST(FrameLoop, RepeatingTimerSurvivesAnErrorAndMayEndItself) {
    Simulation simulation;
    simulation.AllowError("first tick");
    Owner timer;
    int ticks = 0;
    Every(timer, 1s, [&] {
        if (++ticks == 1) throw std::runtime_error("first tick");
        if (ticks == 3) timer.Release();
    });
    simulation.Run(10s);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(simulation.CountMessages("first tick"), 1);
}

// Its coroutines belong to the service, not to the caller, so a fetch runs to its end even if the
// client that asked is gone.
struct Service : Owner {
    Task<int> Fetch() {
        co_await Delay(1s);
        co_return ++Fetches;
    }
    Task<> Break() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    int Fetches = 0;
};

// The shared pointer is a parameter and so lives in the coroutine's frame: its use count tells
// whether that frame still exists. The -1 marks a call that has begun but got no answer.
struct Client : Owner {
    Task<> Use(Service* service, std::shared_ptr<int> result, bool endsItself) {
        *result = -1;
        // Releasing its own owner does not stop the coroutine here: it runs on to its next wait,
        // so the fetch is still requested.
        if (endsItself) Release();
        *result = co_await service->Fetch();
    }
};

TEST(Task, StartsAtOnceAndEndsWithItsOwnerWhileTheServiceRunsOn) {
    Simulation simulation;
    Service service;
    Client staying, leaving, endingItself;
    const std::array results{std::make_shared<int>(), std::make_shared<int>(), std::make_shared<int>()};
    // No frame has run yet, so each call must get as far as its fetch at once.
    staying.Use(&service, results[0], false);
    leaving.Use(&service, results[1], false);
    endingItself.Use(&service, results[2], true);
    leaving.Release();
    EXPECT_EQ(results[1].use_count(), 1) << "the suspended coroutine is destroyed";
    EXPECT_EQ(results[2].use_count(), 1) << "the running one is destroyed at its wait";

    simulation.Run(2s);
    // All three fetches finish, though two clients have ended. The staying client asked first and
    // gets 1.
    EXPECT_EQ(service.Fetches, 3);
    EXPECT_THAT((std::array{*results[0], *results[1], *results[2]}), ElementsAre(1, -1, -1));
}

TEST(Task, ErrorReachesTheWaiterOrElseTheConsole) {
    Simulation simulation;
    Service service;
    EXPECT_THROW(simulation.Await(service.Break()), std::runtime_error);
    simulation.AllowError("broken");
    // Nobody awaits this one, so the error, thrown in the next frame, has to turn up in the
    // console.
    service.Break();
    simulation.Step();
    EXPECT_EQ(simulation.CountMessages("broken"), 1);
}

TEST(Task, WorkerResultComesBackFromAnotherThread) {
    Simulation simulation;
    EXPECT_NE(simulation.Await(RunOnWorker(simulation, [] { return std::this_thread::get_id(); })),
              std::this_thread::get_id());
}

using Journal = std::vector<std::string>;

TEST(Owner, AScopeThatIsUsedAgainStillEndsWithItsParent) {
    Owner parent;
    const auto scope = parent.NewScope();
    int ended = 0;
    // Released alone first, then twice through the parent. The scope takes on a new cleanup each
    // time, so the parent must keep hold of a scope it has already ended.
    for (Owner* released : {scope.get(), &parent, &parent}) {
        scope->OnRelease([&] { ++ended; });
        released->Release();
    }
    EXPECT_EQ(ended, 3);
}

TEST(Owner, EndsWhatItOwnsInTheOrderItWasTakenAlsoPastOneThatFails) {
    Simulation simulation;
    simulation.AllowError("Flat tyre");
    Owner owner;
    std::string ended;
    for (const char name : {'a', 'b'}) owner.OnRelease([&ended, name] { ended += name; });
    owner.OnRelease([] { throw std::runtime_error("Flat tyre"); });
    owner.OnRelease([&] { ended += 'c'; });
    // Taken on while the release is running, this cleanup still belongs to the same release and
    // runs after all the others.
    owner.OnRelease([&] { owner.OnRelease([&] { ended += 'd'; }); });
    owner.Release();
    EXPECT_EQ(ended, "abcd") << "What a cleanup takes on ends last";
    EXPECT_EQ(simulation.CountMessages("Flat tyre"), 1) << "A failed cleanup is reported";
}

// Oldest first, an owner meets what followed a source that has gone before it: that must end quietly.
TEST(Owner, MayOutliveTheSourcesItFollows) {
    Simulation simulation;
    Owner owner;
    std::vector<int> seen;
    {
        Command<int> source;
        source.Subscribe(owner, [&](int value) { seen.push_back(value); });
        source.First().Subscribe(owner, [&](int value) { seen.push_back(10 + value); });
        // The 1 is still waiting when the source is destroyed, and yet arrives a second later as
        // 20 + 1.
        source.Delay(1s).Subscribe(owner, [&](int value) { seen.push_back(20 + value); });
        source.Execute(1);
    }
    simulation.Run(1s);
    owner.Release();
    EXPECT_THAT(seen, ElementsAre(1, 11, 21));
}

struct IEngine {
    virtual ~IEngine() = default;
};

// Writes one journal entry for each step of its life: '+' and its letter, the letter alone for
// each tick, then '-' and the letter. The journal is held by reference, so it can be read after
// the container is gone.
template <char Name>
struct Stepped : Owner {
    explicit Stepped(Journal& journal) : Notes(journal) {}
    void Initialize() { Notes.push_back({'+', Name}); }
    void Tick() { Notes.push_back({Name}); }
    void Dispose() { Notes.push_back({'-', Name}); }
    Journal& Notes;
};

struct Motor : Stepped<'m'>, IEngine {
    using Stepped::Stepped;
};

struct Car : Stepped<'c'> {
    // Asks for the interface alone, which makes the container find the binding that offers it.
    Car(Journal& journal, const IEngine& engine) : Stepped(journal), Engine(engine) {}
    const IEngine& Engine;
};

TEST(Container, RunsStepsInBindingOrderAndDisposesInReverse) {
    Simulation simulation;
    Journal journal;
    Container root("root");
    root.BindInstance(journal);
    root.Start();
    {
        Container child("child", &root);
        // Car is bound before the Motor it needs. Building must therefore fetch the motor early,
        // while the steps still follow the order of binding.
        child.Bind<Car>();
        // Both types lead to one object, as the address comparison below proves.
        child.Bind<Motor, IEngine>();
        // A dormant binding that nobody resolves is never built, so no 'd' appears in the journal.
        child.Bind<Stepped<'d'>>().Dormant();
        child.Start();
        EXPECT_EQ(&child.Resolve<Car>().Engine, &child.Resolve<Motor>());
        simulation.Step();
    }
    // The child has been destroyed by now; a tick after its end would show up as an extra entry.
    simulation.Step();
    EXPECT_THAT(journal, ElementsAre("+c", "+m", "c", "m", "-m", "-c"));
}

// Start builds the car and finds no IEngine. The message has to name both the missing type and the
// one that needed it.
TEST(Container, MissingBindingNamesTheTypeAndWhoAsked) {
    Journal journal;
    Container root("root");
    root.BindInstance(journal);
    root.Bind<Car>();
    EXPECT_THAT([&] { root.Start(); }, ThrowsMessage<std::logic_error>(AllOf(HasSubstr("IEngine"), HasSubstr("Car"))));
}

enum class Door { Shut, Open, Gone };
enum class Push { Pull, Kick };

TEST(StateMachine, QueuesNestedTriggersAndRefusesUnpermittedOnes) {
    StateMachine<Door, Push> machine(Door::Shut);
    machine.Permit(Door::Shut, Push::Pull, Door::Open).Permit(Door::Open, Push::Kick, Door::Gone);
    // The handler below kicks after each transition, so also in Gone. Ignoring that kick ends the
    // chain quietly, where an unpermitted one would throw.
    machine.Ignore(Door::Gone, Push::Kick);
    std::vector<Door> seen;
    machine.OnTransitionCompleted([&](auto) {
        machine.Fire(Push::Kick);
        // The nested kick is queued until the handler returns, so this still reads Open the first
        // time. Fired at once, it would already read Gone.
        seen.push_back(machine.Current());
    });
    // Kick is not permitted while Shut. The refusal leaves the state alone, as the Pull that
    // follows still works.
    EXPECT_THAT([&] { machine.Fire(Push::Kick); }, ThrowsMessage<std::logic_error>(HasSubstr("Kick")));
    machine.Fire(Push::Pull);
    EXPECT_THAT(seen, ElementsAre(Door::Open, Door::Gone));
}

} // namespace
} // namespace qd
