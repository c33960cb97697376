/*
 * Builds a graph of objects on demand, runs their steps and takes them down in reverse. `Add` only
 * records a factory; `Instantiate` calls it when the object is first needed, and the constructor's
 * own parameters come back through `Resolve`, so creation goes depth first. Bindings keep the
 * order of the steps, while `_objects` keeps the order in which constructions finished.
 */
#include "platform/runtime/container.h"

#include <QScopeGuard>
#include <cxxabi.h>
#include <fmt/core.h>

#include "platform/runtime/console.h"
#include "platform/runtime/timers.h"

namespace qd {
namespace {

// Keys are pointer types, so the star is dropped for messages: `qd::Container*` reads as
// `qd::Container`.
std::string NameOf(std::type_index type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    std::string text = name ? name.get() : type.name();
    if (text.ends_with('*')) text.pop_back();
    return text;
}

} // namespace

Container::Container(std::string name, Container* parent) : _name(std::move(name)), _parent(parent) {
    // A constructor that asks for `Container&` thus gets this container and not the parent.
    BindInstance(*this);
}

Container::~Container() {
    // Ticks end first, so that none reaches an object already disposed.
    _ticks.Release();
    const auto forEachInReverse = [this](auto action) {
        for (auto binding = _bindings.rbegin(); binding != _bindings.rend(); ++binding)
            if ((*binding)->Object) action(**binding);
    };
    const auto release = [](Binding& binding) {
        if (binding.Run.Release) binding.Run.Release(binding.Object);
    };
    forEachInReverse([&](Binding& binding) {
        if (binding.Initialized && binding.Run.Dispose) Guarded([&] { binding.Run.Dispose(binding.Object); });
        release(binding);
    });
    // A dispose step may have set work going in an object whose turn was over.
    forEachInReverse(release);
    while (!_objects.empty()) _objects.pop_back();
}

void Container::Start() {
    // Everything is constructed before the first `Initialize` runs.
    for (const auto& binding : _bindings) Instantiate(*binding);
    for (const auto& binding : _bindings) {
        if (!binding->RunsSteps) continue;
        // Set before the call, so that an `Initialize` that throws is still followed by `Dispose`.
        binding->Initialized = true;
        if (binding->Run.Initialize) binding->Run.Initialize(binding->Object);
        if (binding->Run.Tick)
            EveryFrame(_ticks, [tick = binding->Run.Tick, object = binding->Object] { tick(object); });
    }
}

Container::Binding& Container::Add(std::type_index type, Steps steps, std::function<std::shared_ptr<void>()> factory) {
    // Held by pointer, so that references to a binding stay valid while the vector grows.
    Binding& binding = *_bindings.emplace_back(std::make_unique<Binding>(type, steps, std::move(factory)));
    Expose(type, binding, [](void* object) { return object; });
    return binding;
}

// `convert` is needed because an interface may sit at another address than the object itself,
// which a `void*` cannot know.
void Container::Expose(std::type_index type, Binding& binding, void* (*convert)(void*)) {
    if (!_entries.emplace(type, Entry{&binding, convert}).second)
        throw std::logic_error(fmt::format("{} is bound twice in context {}", NameOf(type), _name));
}

void* Container::Instantiate(Binding& binding) {
    if (binding.Object) return binding.Object;
    // If A needs B and B needs A, the second request for A finds the flag set and throws instead
    // of recursing forever.
    if (std::exchange(binding.Creating, true))
        throw std::logic_error(fmt::format("{} depends on itself in context {}", NameOf(binding.Type), _name));
    const auto created = qScopeGuard([&] { binding.Creating = false; });
    auto object = binding.Factory();
    // Stored once the factory has returned, so a dependency made on the way precedes the object
    // that needed it, and is destroyed after it.
    return binding.Object = _objects.emplace_back(std::move(object)).get();
}

void* Container::Resolve(std::type_index type, std::type_index asker) {
    if (void* const object = TryResolve(type)) return object;
    throw std::logic_error(
        fmt::format("Nothing is bound as {} in context {}; asked for by {}", NameOf(type), _name, NameOf(asker)));
}

void* Container::TryResolve(std::type_index type) {
    if (const auto entry = _entries.find(type); entry != _entries.end())
        return entry->second.Convert(Instantiate(*entry->second.Source));
    // The parent creates and keeps its own object; a binding here hides the parent's.
    return _parent ? _parent->TryResolve(type) : nullptr;
}

} // namespace qd
