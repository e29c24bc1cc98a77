#include "autoplay/ShotSearch.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "combat/Player.h"

namespace {
constexpr float kStep = 0.015f;       // the preview's own time step
constexpr int kFreeFlightSteps = 300; // 4.5 s: far enough to cross any arena
constexpr int kCheckedCandidates = 6;

struct Candidate {
    float angle, pixels, miss;
};

float SegmentDistance(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& p) {
    const engine::Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(a + ab * t - p);
}

// Closest approach of the arc without obstacles; the arc is abandoned once it falls well below
// the target.
float FreeFlightMiss(const ShotSearch::Input& in, const engine::Vec3& i_Velocity) {
    engine::Vec3 p = in.Start, v = i_Velocity;
    float best = glm::length(p - in.Target);
    for (int i = 0; i < kFreeFlightSteps; ++i) {
        v += in.Gravity * kStep;
        const engine::Vec3 next = p + v * kStep;
        best = std::min(best, SegmentDistance(p, next, in.Target));
        p = next;
        if (p.y < in.Target.y - 4 && v.y < 0) break;
    }
    return best;
}
}  // namespace

engine::Vec2 ShotSearch::DragVector(float i_AngleDegrees, float i_DragPixels) {
    const float a = glm::radians(i_AngleDegrees);
    // The launch direction is (0, drag y, drag x): the drag points along the throw.
    return engine::Vec2(std::cos(a), std::sin(a)) * i_DragPixels;
}

engine::Vec3 ShotSearch::Velocity(const Input& i_Input, float i_AngleDegrees, float i_DragPixels) {
    return Player::LaunchVelocity(DragVector(i_AngleDegrees, i_DragPixels), i_Input.TrajectoryForce, i_Input.DragThresholds);
}

float ShotSearch::MissDistance(const std::vector<engine::Vec3>& i_Points, const engine::Vec3& i_Target) {
    if (i_Points.empty()) return 1e9f;
    float best = glm::length(i_Points.front() - i_Target);
    for (size_t i = 1; i < i_Points.size(); ++i) best = std::min(best, SegmentDistance(i_Points[i - 1], i_Points[i], i_Target));
    return best;
}

ShotSearch::Plan ShotSearch::Find(const Input& i_Input, const Preview& i_Preview) {
    // Throw towards the side the target is on; a little past vertical either way is allowed so
    // lobs over a wall are found.
    const bool towardsPlusZ = i_Input.Target.z >= i_Input.Start.z;
    const float lowAngle = towardsPlusZ ? -40.0f : 100.0f;
    const float highAngle = towardsPlusZ ? 80.0f : 220.0f;
    const float minPixels = i_Input.DragThresholds.x + 2;
    const float maxPixels = i_Input.DragThresholds.y;

    std::vector<Candidate> sweep;
    for (float angle = lowAngle; angle <= highAngle; angle += 2.0f)
        for (float pixels = minPixels; pixels <= maxPixels + 0.01f; pixels += 8.0f)
            sweep.push_back({angle, pixels, FreeFlightMiss(i_Input, Velocity(i_Input, angle, pixels))});
    std::sort(sweep.begin(), sweep.end(), [](const Candidate& a, const Candidate& b) {
        if (a.miss != b.miss) return a.miss < b.miss;
        if (a.pixels != b.pixels) return a.pixels < b.pixels;
        return a.angle < b.angle;
    });

    // The free-flight best ones, spread out so that one wall does not block them all.
    std::vector<Candidate> picked;
    for (const Candidate& c : sweep) {
        if (picked.size() >= static_cast<size_t>(kCheckedCandidates)) break;
        const bool near = std::any_of(picked.begin(), picked.end(), [&](const Candidate& p) {
            return std::abs(p.angle - c.angle) < 12.0f;
        });
        if (!near) picked.push_back(c);
    }
    std::vector<engine::Vec3> path;
    auto checked = [&](float angle, float pixels) {
        pixels = std::clamp(pixels, minPixels, maxPixels);
        i_Preview(i_Input.Start, Velocity(i_Input, angle, pixels), path);
        return Candidate{angle, pixels, MissDistance(path, i_Input.Target)};
    };
    Candidate best{45, maxPixels, 1e9f};
    for (const Candidate& c : picked) {
        const Candidate k = checked(c.angle, c.pixels);
        if (k.miss < best.miss) best = k;
    }
    // Refine around the best checked one on the preview itself.
    const Candidate centre = best;
    for (float da = -2.0f; da <= 2.0f; da += 0.5f)
        for (float dp = -8.0f; dp <= 8.0f; dp += 2.0f) {
            const Candidate k = checked(centre.angle + da, centre.pixels + dp);
            if (k.miss < best.miss) best = k;
        }
    return Plan{best.angle, best.pixels, best.miss};
}
