#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/runtime/owner.h"

namespace qd {

/// The objects of one scene. A constructor's reference parameters are its dependencies, found here or in a parent;
/// `Container&` is the container itself. `Start` creates every bound object, then runs in binding order the
/// `Initialize()` of those that have one, and from then on their `Tick()` each frame. At the end, in reverse
/// order, each one's `Dispose()` runs and what it owns is released.
class Container {
    struct Binding;

public:
    /// What `Bind` returns.
    class Options {
    public:
        explicit Options(Binding& binding) : _binding(binding) {}
        /// Created with the others, but its steps are not run: whoever needs it starts it.
        void Dormant() { _binding.RunsSteps = false; }

    private:
        Binding& _binding;
    };

    explicit Container(std::string name, Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// One shared `T`, also found as each of `Interfaces`.
    template <class T, class... Interfaces>
    Options Bind() {
        return Bind<T, Interfaces...>([this] { return Create<T>(); });
    }

    /// The same, made by a function that returns a `std::unique_ptr<T>`.
    template <class T, class... Interfaces, class Factory>
    Options Bind(Factory factory) {
        Binding& binding = Add(KeyOf<T>(), StepsOf<T>(), [factory] { return std::shared_ptr<T>(factory()); });
        (Expose(KeyOf<Interfaces>(), binding, &Upcast<T, Interfaces>), ...);
        return Options(binding);
    }

    /// A record that is ready made.
    template <class T>
    void BindValue(T value) {
        Add(KeyOf<T>(), {}, [object = std::make_shared<T>(std::move(value))] { return object; });
    }

    /// An object that somebody else owns and steps, and that outlives this container.
    template <class T>
    void BindInstance(T& instance) {
        Add(KeyOf<T>(), {}, [&instance] { return std::shared_ptr<void>(std::shared_ptr<void>(), &instance); });
    }

    void Start();

    /// Throws, naming the type and who asked, when nothing is bound.
    template <class T>
    T& Resolve(const std::type_info& asker = typeid(Container)) {
        return *static_cast<T*>(Resolve(KeyOf<T>(), asker));
    }

    /// For a dependency that only some scenes have.
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(TryResolve(KeyOf<T>()));
    }

    /// A new object for the caller to own: `arguments` come first, the remaining parameters are resolved.
    template <class T, class... Arguments>
    std::unique_ptr<T> Create(Arguments&&... arguments) {
        if constexpr (std::is_constructible_v<T, Arguments...>) {
            return std::make_unique<T>(std::forward<Arguments>(arguments)...);
        } else {
            static_assert(sizeof...(Arguments) < 40, "No public constructor takes only references to bound types");
            return Create<T>(std::forward<Arguments>(arguments)..., Dependency<T>{*this});
        }
    }

private:
    struct Steps {
        void (*Initialize)(void*) = nullptr;
        void (*Tick)(void*) = nullptr;
        void (*Dispose)(void*) = nullptr;
        void (*Release)(void*) = nullptr;
    };

    struct Binding {
        std::type_index Type;
        Steps Run;
        std::function<std::shared_ptr<void>()> Factory;
        void* Object = nullptr;
        bool RunsSteps = true;
        bool Creating = false;
        bool Initialized = false;
    };

    struct Entry {
        Binding* Source;
        void* (*Convert)(void*);
    };

    /// Becomes whatever reference a constructor of `Asker` wants.
    template <class Asker>
    struct Dependency {
        Container& From;

        template <class T>
            requires(!std::is_same_v<std::remove_const_t<T>, Asker>)
        operator T&() const {
            return From.Resolve<std::remove_const_t<T>>(typeid(Asker));
        }
    };

    /// Through a pointer, so that a dependency need only be declared where it is handed on.
    template <class T>
    static std::type_index KeyOf() {
        return typeid(T*);
    }

    template <class T, class Interface>
    static void* Upcast(void* object) {
        return static_cast<Interface*>(static_cast<T*>(object));
    }

    template <class T>
    static Steps StepsOf() {
        Steps steps;
        if constexpr (requires(T& t) { t.Initialize(); })
            steps.Initialize = [](void* object) { static_cast<T*>(object)->Initialize(); };
        if constexpr (requires(T& t) { t.Tick(); }) steps.Tick = [](void* object) { static_cast<T*>(object)->Tick(); };
        if constexpr (requires(T& t) { t.Dispose(); })
            steps.Dispose = [](void* object) { static_cast<T*>(object)->Dispose(); };
        if constexpr (std::is_convertible_v<T*, Owner*>)
            steps.Release = [](void* object) { static_cast<Owner*>(static_cast<T*>(object))->Release(); };
        return steps;
    }

    Binding& Add(std::type_index type, Steps steps, std::function<std::shared_ptr<void>()> factory);
    void Expose(std::type_index type, Binding& binding, void* (*convert)(void*));
    void* Instantiate(Binding& binding);
    void* Resolve(std::type_index type, std::type_index asker);
    void* TryResolve(std::type_index type);

    const std::string _name;
    Container* const _parent;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::map<std::type_index, Entry> _entries;
    std::vector<std::shared_ptr<void>> _objects;
    Owner _ticks;
};

} // namespace qd
