// Builds the game's objects and hands each what its constructor asks for. A constructor parameter `T&` gets the
// one shared instance bound for T, `std::shared_ptr<T>` also a fresh transient one, and `Lazy<T>` resolves on first
// use, which breaks a cycle. A child container sees its parent's bindings; the parent does not see the child's.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace dishwave::inline platform {

class Container;

struct ContainerError : std::logic_error {
    using std::logic_error::logic_error;
};

// Called once when the application starts, after the non-lazy objects exist.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

template <class T>
class Lazy {
public:
    explicit Lazy(Container& container) : container(&container) {}
    T& operator*() const;
    T* operator->() const { return &**this; }

private:
    Container* container;
};

// One instance, made on first use, unless it is told otherwise.
class Binding {
public:
    void AsTransient() { isTransient = true; }
    // Made when the root starts. In a child, which is never started, it changes nothing.
    void NonLazy() { isNonLazy = true; }

private:
    friend class Container;

    std::function<std::shared_ptr<void>()> make;
    std::weak_ptr<void> instance;
    bool isTransient = false;
    bool isNonLazy = false;
    bool isBeingMade = false;
};

class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    // Instances of the whole tree go in the reverse order of their making, so each outlives its users.
    ~Container();

    // The child is bound here under its name: `root.Resolve<Container>("StoreModule")`.
    Container& CreateChild(const std::string& name);

    template <class Contract, std::derived_from<Contract> Implementation = Contract>
    Binding& Bind(const std::string& identity = {}) {
        return BindFactory<Contract>([this] { return Create<Implementation>(); }, identity);
    }

    template <class Contract>
    Binding& BindFactory(std::function<std::shared_ptr<Contract>()> factory, const std::string& identity = {}) {
        return Add({typeid(Contract), identity}, std::move(factory));
    }

    // An object that lives elsewhere, and longer.
    template <class Contract>
    void BindInstance(Contract& instance, const std::string& identity = {}) {
        BindFactory<Contract>([&instance] { return std::shared_ptr<Contract>(&instance, [](Contract*) {}); }, identity);
    }

    // The one instance that `source` has for Bound, as a Contract: a child's service published to the root, or a
    // second interface of one object.
    template <class Contract, std::derived_from<Contract> Bound = Contract>
    Binding& BindFromResolveGetter(Container& source) {
        return BindFactory<Contract>([&source] { return source.ResolveShared<Bound>(); });
    }

    // Has Start initialise the instance that `source` has for T.
    template <std::derived_from<IInitializable> T>
    void BindInitializable(Container& source) {
        initializables.emplace_back([&source]() -> IInitializable& { return source.Resolve<T>(); });
    }

    // Makes room for another binding; tests put their own services in this way.
    template <class Contract>
    void Unbind(const std::string& identity = {}) {
        bindings.erase({typeid(Contract), identity});
    }

    template <class Contract>
    [[nodiscard]] bool Has(const std::string& identity = {}) {
        return Find({typeid(Contract), identity}) != nullptr;
    }

    template <class Contract>
    Contract& Resolve(const std::string& identity = {}) {
        return *static_cast<Contract*>(Get({typeid(Contract), identity}, Use::Borrowed).get());
    }

    template <class Contract>
    std::shared_ptr<Contract> ResolveShared(const std::string& identity = {}) {
        return std::static_pointer_cast<Contract>(Get({typeid(Contract), identity}, Use::Owned));
    }

    // A new T with its constructor filled from here, bound or not. A base class that needs services without
    // burdening every derived constructor declares `InjectServices(Container&)`, which is called next.
    template <class T>
    std::shared_ptr<T> Create();

    // Makes the non-lazy objects, then initialises the initialisable ones, each in the order of binding.
    void Start();

private:
    using Key = std::pair<std::type_index, std::string>;
    enum class Use { Borrowed, Owned };

    Binding& Add(const Key& key, std::function<std::shared_ptr<void>()> make);
    Binding* Find(const Key& key);
    std::shared_ptr<void> Get(const Key& key, Use use);
    Container& Root() { return parent != nullptr ? parent->Root() : *this; }

    Container* parent = nullptr;
    std::map<Key, Binding> bindings;
    std::vector<Key> bindingOrder;
    std::vector<std::function<IInitializable&()>> initializables;
    std::vector<std::unique_ptr<Container>> children;
    std::vector<std::shared_ptr<void>> instances;
};

namespace detail {

template <class T>
constexpr bool isPassedByValue = false;
template <class T>
constexpr bool isPassedByValue<std::shared_ptr<T>> = true;
template <class T>
constexpr bool isPassedByValue<Lazy<T>> = true;

// Stands in for any constructor parameter of Target, and turns into whatever that parameter is.
template <class Target, std::size_t position>
struct Dependency {
    Container& container;

    template <class T, class Plain = std::remove_cv_t<T>>
        requires(std::is_class_v<Plain> && !isPassedByValue<Plain> && !std::same_as<Plain, Target>)
    operator T&() const {
        if constexpr (std::same_as<Plain, Container>) {
            return container;
        } else {
            return container.Resolve<Plain>();
        }
    }

    template <class T>
    operator std::shared_ptr<T>() const {
        return container.ResolveShared<T>();
    }

    template <class T>
    operator Lazy<T>() const {
        return Lazy<T>(container);
    }
};

// Tries ever longer parameter lists until one fits a constructor.
template <class T, std::size_t... positions>
std::shared_ptr<T> Construct([[maybe_unused]] Container& container) {
    constexpr std::size_t mostParameters = 24;
    if constexpr (std::is_constructible_v<T, Dependency<T, positions>...>) {
        return std::shared_ptr<T>(new T(Dependency<T, positions>{container}...));
    } else if constexpr (sizeof...(positions) < mostParameters) {
        return Construct<T, positions..., sizeof...(positions)>(container);
    } else {
        static_assert(sizeof(T) == 0, "The class is abstract, or has no public constructor that takes services only.");
    }
}

} // namespace detail

template <class T>
std::shared_ptr<T> Container::Create() {
    auto made = detail::Construct<T>(*this);
    if constexpr (requires { made->InjectServices(*this); }) {
        made->InjectServices(*this);
    }
    return made;
}

template <class T>
T& Lazy<T>::operator*() const {
    return container->Resolve<T>();
}

} // namespace dishwave::inline platform
