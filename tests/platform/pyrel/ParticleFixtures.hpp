#pragma once
#include <string>

namespace test {

// A particle configuration of the tests' own: one still white particle of 16 units at
// (32, 32), living 1 s, emitted endlessly and blended normally. Elements in `first` come
// before the defaults, and an element is read where it first appears, so they win.
inline std::string particleConfig(const std::string& first = "") {
    return "<particleEmitterConfig>" + first +
           R"(<sourcePosition x="32" y="32"/><sourcePositionVariance x="0" y="0"/>
<speed value="0"/><speedVariance value="0"/>
<particleLifeSpan value="1"/><particleLifespanVariance value="0"/>
<angle value="0"/><angleVariance value="0"/>
<gravity x="0" y="0"/>
<radialAcceleration value="0"/><radialAccelVariance value="0"/>
<tangentialAcceleration value="0"/><tangentialAccelVariance value="0"/>
<startParticleSize value="16"/><startParticleSizeVariance value="0"/>
<finishParticleSize value="16"/><FinishParticleSizeVariance value="0"/>
<startColor red="1" green="1" blue="1" alpha="1"/><startColorVariance red="0" green="0" blue="0" alpha="0"/>
<finishColor red="1" green="1" blue="1" alpha="1"/><finishColorVariance red="0" green="0" blue="0" alpha="0"/>
<blendFuncSource value="770"/><blendFuncDestination value="771"/>
<maxParticles value="1"/><duration value="-1"/>
</particleEmitterConfig>)";
}

}  // namespace test
