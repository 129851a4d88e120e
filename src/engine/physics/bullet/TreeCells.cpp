/*
 * Finds the leaves near a box by looking up the grid cell of its low corner, and walks the tree
 * only when that cell is not kept yet. A caller first asks Holds whether the box is small enough,
 * then tests the leaves that Around gives and passes those that meet its search to ReportLeaf.
 */
#include "engine/physics/bullet/TreeCells.h"

namespace Ovyn {
namespace {

constexpr float kCell = 2;           // m, in the mesh's space
constexpr float kCellSlack = 0.01f;  // m, for the rounding of a point into its cell
constexpr size_t kMostCells = 4096;  // kept at once, before they are all gathered afresh
constexpr int kCellBits = 21;

// Packs three cell numbers of 21 bits into one key. The mask keeps a negative number's low bits,
// so -1 becomes 2097151 and stays apart from 0.
std::uint64_t KeyOf(const btVector3& cell) {
    constexpr std::int64_t kMask = (std::int64_t{1} << kCellBits) - 1;
    std::uint64_t key = 0;
    for (int axis = 0; axis < 3; ++axis) key = key << kCellBits | (static_cast<std::int64_t>(cell[axis]) & kMask);
    return key;
}

}  // namespace

bool TreeCells::Holds(const btVector3& low, const btVector3& high) const {
    const btVector3 size = high - low;
    return size.x() <= reach && size.y() <= reach && size.z() <= reach;
}

const std::vector<int>& TreeCells::Around(const btVector3& low) {
    const btVector3 cell(std::floor(low.x() / kCell), std::floor(low.y() / kCell), std::floor(low.z() / kCell));
    const std::uint64_t key = KeyOf(cell);
    if (const auto found = leavesByCell.find(key); found != leavesByCell.end()) return found->second;
    // This ends the life of every list returned before, so a caller must be done with its list
    // before it asks again.
    if (leavesByCell.size() >= kMostCells) leavesByCell.clear();

    const btVector3 slack(kCellSlack, kCellSlack, kCellSlack);
    // Only the high side grows by the reach, because `low` itself lies in the cell. With a reach
    // of 1.5 and a low x of 3.2, the cell is 1 and the box runs from 1.99 to 5.51, past the
    // furthest high of 4.7.
    const btVector3 grown(reach, reach, reach);
    unsigned short boxMin[3];
    unsigned short boxMax[3];
    tree.quantizeWithClamp(boxMin, cell * kCell - slack, 0);
    tree.quantizeWithClamp(boxMax, (cell + btVector3(1, 1, 1)) * kCell + grown + slack, 1);

    // The entry is made before the walk, so a cell without leaves is kept too.
    std::vector<int>& leaves = leavesByCell[key];
    const btQuantizedBvhNode* nodes = &tree.getQuantizedNodeArray()[0];
    // The root's escape index is the size of the whole tree; a tree of one triangle is a leaf.
    const int count = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
    for (int index = 0; index < count;) {
        const btQuantizedBvhNode& node = nodes[index];
        const bool meets =
            testQuantizedAabbAgainstQuantizedAabb(boxMin, boxMax, node.m_quantizedAabbMin, node.m_quantizedAabbMax);
        if (meets && node.isLeafNode()) leaves.push_back(index);
        // A missed inner node is skipped with all below it.
        index += meets || node.isLeafNode() ? 1 : node.getEscapeIndex();
    }
    return leaves;
}

void ReportLeaf(btTriangleCallback& callback, const btQuantizedBvhNode& leaf, std::span<const Vec3> vertices,
                std::span<const int> indices) {
    const int triangle = leaf.getTriangleIndex();
    btVector3 corners[3];
    for (int corner = 2; corner >= 0; --corner) corners[corner] = ToBullet(vertices[indices[3 * triangle + corner]]);
    callback.processTriangle(corners, leaf.getPartId(), triangle);
}

}  // namespace Ovyn
