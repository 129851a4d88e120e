/*
 * Takes rows from an object pool and returns them, checking which row is handed out, where it sits
 * among its siblings and how many count as active. The fixture supplies an original to copy and a
 * list that serves as the parent. Rows are compared by pointer, because reuse means getting the
 * same object back.
 */
#include "game/common/ObjectPooler.h"

#include "support/SceneTest.h"

namespace Ovyn::Common {
namespace {

using Pool = ObjectPooler<PoolObjectBase>;
using testing::ElementsAre;

class ObjectPoolerTest : public SceneTest {
protected:
    SceneObject* original = &Make<PoolObjectBase>().Node();
    SceneObject* list = &SceneObject::Create("List");
};

TEST_F(ObjectPoolerTest, ReusesReturnedRowsBeforeItMakesNewOnes) {
    Pool pool(original, 2, list);
    EXPECT_TRUE(pool.GetAllActive().empty());
    PoolObjectBase* first = pool.GetObject();
    PoolObjectBase* second = pool.GetObject();
    EXPECT_EQ(pool.PooledObjectsCount(), 2);
    PoolObjectBase* third = pool.GetObject();
    // Two rows were made in advance and the third on demand. Each row taken goes to the front, so
    // the latest is the first child.
    EXPECT_THAT(list->Children(), ElementsAre(&third->Node(), &second->Node(), &first->Node()));
    EXPECT_EQ(third->Node().Name, std::to_string(third->ObjectUniqueId));
    EXPECT_GT(third->ObjectUniqueId, 0);

    pool.ResetAllPooledObjects();
    EXPECT_EQ(pool.GetObject(), first);
    // Looking a row up by its id also puts it back into use: all rows were reset, yet the third is
    // active again afterwards.
    EXPECT_EQ(pool.GetObjectById(third->ObjectUniqueId), third);
    EXPECT_EQ(pool.GetObjectById(-1), nullptr);
    EXPECT_THAT(pool.GetAllActive(), ElementsAre(first, third));
    EXPECT_EQ(pool.ActiveCount(), 2);
}

TEST_F(ObjectPoolerTest, RowsOfAHiddenListAreStillInUse) {
    list->SetActive(false);
    Pool pool(original, 1, list);
    // Rows under a hidden parent are not active in the scene, so the pool must not take that as a
    // sign that they are free.
    EXPECT_NE(pool.GetObject(), pool.GetObject());
}

TEST_F(ObjectPoolerTest, AtTheCapTheOldestRowComesAgain) {
    // Nothing is made in advance and at most 2 rows exist. The third request takes the oldest row
    // from its user and moves it to the end of the list, so the next request yields the other one.
    Pool pool(original, 0, 2, list);
    pool.NewObjectsAsFirstSibling = false;
    PoolObjectBase* oldest = pool.GetObject();
    PoolObjectBase* newer = pool.GetObject();
    EXPECT_EQ(pool.GetObject(), oldest);
    EXPECT_THAT(list->Children(), ElementsAre(&newer->Node(), &oldest->Node()));
    EXPECT_EQ(pool.GetObject(), newer);
    EXPECT_EQ(pool.ActiveCount(), 2);
}

TEST_F(ObjectPoolerTest, ReturnedRowsWaitUnderTheInactiveParent) {
    SceneObject& shelf = SceneObject::Create("Shelf");
    Pool pool(original, 2, list, false, true, {}, &shelf);
    pool.GetObject();
    EXPECT_EQ(list->ChildCount(), 1);
    pool.ResetRange(0, 1);
    EXPECT_EQ(shelf.ChildCount(), 2);
}

TEST_F(ObjectPoolerTest, ResetRangeCopesWithRowsThatTheUserDeactivated) {
    Pool pool(original, 1, list);
    pool.GetObject()->Node().SetActive(false);
    pool.GetObject();
    pool.ResetRange(0, 2);
    EXPECT_TRUE(Logged("[ObjectPooler]::ResetRange : Index out of range."));
    // The rejected range has reset nothing.
    EXPECT_EQ(pool.ActiveCount(), 2);

    // The repeated range and the null row are tolerated, and the three calls together lower the
    // count by just one.
    pool.ResetRange(0, 1);
    pool.ResetRange(0, 1);
    pool.ResetPooledObject(nullptr);
    EXPECT_EQ(pool.ActiveCount(), 1);
}

TEST_F(ObjectPoolerTest, AnOriginalThatIsNoRowMakesAnEmptyPool) {
    // Null and an object without the row component are treated alike: the pool logs the problem
    // and then hands out null.
    for (SceneObject* invalid : {static_cast<SceneObject*>(nullptr), list}) {
        Pool pool(invalid, 3, list);
        EXPECT_TRUE(Logged("Pooled Object CAN NOT BE NULL!!"));
        EXPECT_EQ(pool.GetObject(), nullptr);
        EXPECT_TRUE(Logged("Pooled Object is invalid."));
    }
}

}  // namespace
}  // namespace Ovyn::Common
