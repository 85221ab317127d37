/*
 * Checks the container by what its objects write down: Oven and Cook add a word to one shared
 * Journal when they are built, initialized and destroyed, so a single list proves both what was
 * built and in which order. The journal is bound as an instance and must outlive the container,
 * because teardown still writes to it. The second test pins the exact error texts.
 */
#include "platform/di/Container.h"

#include <gmock/gmock.h>

namespace dishwave {
namespace {

using Journal = std::vector<std::string>;

struct IOven {
    virtual ~IOven() = default;
};

struct Oven : IOven {
    explicit Oven(Journal& journal) : journal(journal) { journal.emplace_back("oven"); }
    ~Oven() override { journal.emplace_back("~oven"); }
    Journal& journal;
};

struct Pan {};

struct Cook : IInitializable {
    // A Cook that needed itself directly could never be built; Lazy puts that lookup off until the
    // pointer is first used.
    Cook(Journal& journal, const IOven&, std::shared_ptr<Pan> pan, Lazy<Cook> self)
        : journal(journal), pan(std::move(pan)), self(self) {
        journal.emplace_back("cook");
    }
    ~Cook() override { journal.emplace_back("~cook"); }
    void Initialize() override { journal.emplace_back("ready"); }

    Journal& journal;
    std::shared_ptr<Pan> pan;
    Lazy<Cook> self;
};

TEST(Containers, BuildWhatIsNeededAndTakeItDownInReverse) {
    Journal journal;
    {
        Container root;
        root.BindInstance(journal);
        Container& kitchen = root.CreateChild("Kitchen");
        kitchen.Bind<IOven, Oven>().NonLazy();
        kitchen.Bind<Pan>().AsTransient();
        kitchen.Bind<Cook>();
        // Root only forwards to the kitchen's Cook, so "cook" and "~cook" are each journalled
        // once.
        root.BindFromResolveGetter<Cook>(kitchen).NonLazy();
        root.BindInitializable<Cook>(root);
        EXPECT_THAT(journal, testing::IsEmpty());

        root.Start();
        Cook& cook = root.Resolve<Cook>();
        EXPECT_EQ(&cook, &root.Resolve<Container>("Kitchen").Resolve<Cook>());
        EXPECT_EQ(&cook, &*cook.self);
        EXPECT_NE(cook.pan, kitchen.ResolveShared<Pan>());
        // A child's bindings are not visible from its parent.
        EXPECT_THROW(root.Resolve<IOven>(), ContainerError);
    }
    EXPECT_THAT(journal, testing::ElementsAre("oven", "cook", "ready", "~cook", "~oven"));
}

TEST(Containers, NameWhatIsWrong) {
    Container root;
    root.Bind<Pan>().AsTransient();
    // The getter looks in the very container it is bound in, so the lookup comes back to itself.
    root.BindFromResolveGetter<IOven>(root);
    const auto says = [](const char* text) { return testing::ThrowsMessage<ContainerError>(testing::StrEq(text)); };
    EXPECT_THAT([&] { root.Resolve<Pan>("big"); }, says("Pan \"big\" is not bound."));
    EXPECT_THAT([&] { root.Resolve<Pan>(); }, says("Pan is transient: ask for a shared_ptr to it."));
    EXPECT_THAT([&] { root.Bind<Pan>(); }, says("Pan is bound twice."));
    EXPECT_THAT([&] { root.Resolve<IOven>(); }, says("IOven depends on itself."));
}

} // namespace
} // namespace dishwave
