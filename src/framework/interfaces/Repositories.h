// Places that keep one record of a type: for this run, or on the device.
#pragma once

#include "platform/device/Preferences.h"
#include "platform/di/Container.h"

#include <optional>

namespace dishwave::inline framework {

template <class TIn, class TOut>
class IKeysProvider {
public:
    virtual ~IKeysProvider() = default;
    [[nodiscard]] virtual TOut ProvideKey(TIn value) const = 0;
};

using ITypeKeysProvider = IKeysProvider<std::type_index, std::string>;

template <class T>
class IFactorySync {
public:
    virtual ~IFactorySync() = default;
    [[nodiscard]] virtual T Create() = 0;
};

// Value-initialises the record, so T needs a default constructor and plain number fields without
// initialisers start at zero where T is a simple aggregate.
template <class T>
class ActivatorObjectFactory final : public IFactorySync<T> {
public:
    [[nodiscard]] T Create() override { return T(); }
};

template <class TData, class T>
class ISerializer {
public:
    virtual ~ISerializer() = default;
    [[nodiscard]] virtual TData SerializeObject(const T& value) const = 0;
    // Nothing when the data holds no record.
    [[nodiscard]] virtual std::optional<T> DeserializeObject(const TData& value) const = 0;
};

template <class T>
class IRepository {
public:
    virtual ~IRepository() = default;
    [[nodiscard]] virtual T& Get() = 0;
    virtual void Update(T data) = 0;
};

// Adds nothing but a distinct type, so that a container can bind the session and device
// repositories of one record side by side.
template <class T>
class ISessionRepository : public IRepository<T> {};

template <class T>
class IDevicePreferencesRepository : public IRepository<T> {};

template <class T>
class SessionRepository final : public ISessionRepository<T> {
public:
    // Hands out the kept record itself, so changes made through the reference are seen by every
    // later caller.
    [[nodiscard]] T& Get() override { return cachedData; }
    void Update(T data) override { cachedData = std::move(data); }

private:
    T cachedData{};
};

// Reads the preferences once, on construction, and answers from memory afterwards. Members are
// initialised in order of declaration, so key must stay above cachedData, whose reading uses it.
template <class T>
class DevicePreferencesRepository final : public IDevicePreferencesRepository<T> {
public:
    DevicePreferencesRepository(const ITypeKeysProvider& keysProvider, IFactorySync<T>& objectFactory,
                                const ISerializer<std::string, T>& serializer, Preferences& preferences)
        : key(keysProvider.ProvideKey(typeid(T))), serializer(serializer), preferences(preferences),
          cachedData(serializer.DeserializeObject(preferences.GetString(key))) {
        // With no stored record, a new one is made and written at once, so Get can dereference
        // cachedData without a check.
        if (!cachedData) {
            Update(objectFactory.Create());
        }
    }

    // A change made through this reference stays in memory until Update is called.
    [[nodiscard]] T& Get() override { return *cachedData; }
    void Update(T data) override {
        cachedData = std::move(data);
        // Serialises the kept record, because data has already been moved from.
        preferences.SetString(key, serializer.SerializeObject(*cachedData));
    }

private:
    std::string key;
    const ISerializer<std::string, T>& serializer;
    Preferences& preferences;
    std::optional<T> cachedData;
};

// Binds both repositories of a record. The one on the device also needs an ISerializer<std::string, T> to be bound.
template <class T>
void BindRepositories(Container& container) {
    container.Bind<IFactorySync<T>, ActivatorObjectFactory<T>>();
    container.Bind<ISessionRepository<T>, SessionRepository<T>>();
    container.Bind<IDevicePreferencesRepository<T>, DevicePreferencesRepository<T>>();
}

} // namespace dishwave::inline framework
