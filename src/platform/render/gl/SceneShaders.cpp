#include "platform/render/gl/SceneShaders.h"

namespace tf::shaders {

// Both stages are compiled with #defines in front: one per feature the batch uses (TEXTURED,
// BUMPED, UNLIT, SHADOWED, SKINNED with BONES, DOUBLE_SIDED) and the frame's light counts
// (DIRECTIONAL_LIGHTS, LOCAL_LIGHTS), so loops unroll. Software GPUs pay for every branch and loop, taken or not.
// With SKINNED, the mesh's joints bend it by the instance's joint rows, BONES (1, 2 or 4) per
// vertex, the heaviest first; fewer bones share their weight out again.
const char* const kSkinning = R"(
#ifdef SKINNED
layout(location = 11) in uvec4 aJoints;
layout(location = 12) in vec4 aWeights;
layout(location = 13) in vec4 iSkin;
uniform samplerBuffer uJointRows;

mat4 jointMatrix(uint joint) {
    int row = int(iSkin.x) + int(joint) * 3;
    return transpose(mat4(texelFetch(uJointRows, row), texelFetch(uJointRows, row + 1), texelFetch(uJointRows, row + 2),
                          vec4(0.0, 0.0, 0.0, 1.0)));
}

mat4 skinMatrix() {
#if BONES == 1
    return jointMatrix(aJoints.x);
#elif BONES == 2
    return (jointMatrix(aJoints.x) * aWeights.x + jointMatrix(aJoints.y) * aWeights.y) / (aWeights.x + aWeights.y);
#else
    return jointMatrix(aJoints.x) * aWeights.x + jointMatrix(aJoints.y) * aWeights.y +
           jointMatrix(aJoints.z) * aWeights.z + jointMatrix(aJoints.w) * aWeights.w;
#endif
}

mat4 placement(mat4 model) { return model * skinMatrix(); }
#else
mat4 placement(mat4 model) { return model; }
#endif
)";

// Both stages are compiled with #defines in front: one per feature the batch uses (TEXTURED,
// BUMPED, UNLIT, SHADOWED) and the frame's light counts (DIRECTIONAL_LIGHTS, LOCAL_LIGHTS), so
// loops unroll. Software GPUs pay for every branch and loop, taken or not.
const char* const kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec4 iMainUv;
layout(location = 10) in vec4 iBumpUv;

uniform mat4 uViewProjection;

out vec3 vWorldPosition;
out vec3 vNormal;
#ifdef TEXTURED
out vec2 vMainUv;
#endif
#ifdef BUMPED
out vec2 vBumpUv;
#endif
flat out vec4 vColor;
flat out vec4 vEmission;

void main() {
    mat4 model = placement(iModel);
    vec4 world = model * vec4(aPosition, 1.0);
    // The cofactor matrix turns normals right under any scale, without an inverse.
    mat3 m = mat3(model);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vWorldPosition = world.xyz;
    vNormal = cofactor * aNormal;
#ifdef TEXTURED
    vMainUv = aUv * iMainUv.zw + iMainUv.xy;
#endif
#ifdef BUMPED
    vBumpUv = aUv * iBumpUv.zw + iBumpUv.xy;
#endif
    vColor = iColor;
    vEmission = iEmission;
    gl_Position = uViewProjection * world;
}
)";

// Lighting runs on squared colours, so an authored 0.5 counts as 0.25, and the square root on
// output undoes it. A local light with range 10 seen from distance 5 has r = 0.5 and keeps (1 -
// 0.25)^2 = 0.5625 of its strength, falling smoothly to 0 at its range. A cone cosine of 0.8 fades
// in between 0.8 and 0.83, and -1 skips the cone. Multiplying by sign(facing) removes highlights
// from surfaces turned away. A shadow distance of 100 starts the fade at 85. The array sizes must
// hold as many lights and cascades as ScenePass uploads.
const char* const kSceneFragment = R"(
const int kMaxLights = 8;
const int kMaxCascades = 4;

in vec3 vWorldPosition;
in vec3 vNormal;
#ifdef TEXTURED
in vec2 vMainUv;
#endif
#ifdef BUMPED
in vec2 vBumpUv;
#endif
flat in vec4 vColor;
flat in vec4 vEmission;

uniform sampler2D uMainTexture;
uniform sampler2D uBumpMap;
uniform float uBumpStrength;
// Opaque batches drop texels below this alpha, so sprite sheets keep their outlines.
uniform float uAlphaCutoff;

uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec3 uAmbient;
// Directional lights come first, then point and spot lights.
uniform vec4 uLightPosition[kMaxLights];
uniform vec4 uLightDirection[kMaxLights]; // xyz; w: cosine of the half cone, -1 for none
uniform vec4 uLightColor[kMaxLights];     // rgb times intensity; w: range

// Light 0 casts the shadow maps.
uniform sampler2DArrayShadow uShadowMaps;
uniform int uCascadeCount;
uniform mat4 uShadowMatrix[kMaxCascades];
uniform float uCascadeEnd[kMaxCascades];
uniform float uCascadeTexel[kMaxCascades];
uniform float uShadowDistance;
uniform float uShadowMapTexel;

out vec4 fragColor;

// A gamma of 2 rather than 2.2: the difference hardly shows and software GPUs square cheaply.
vec3 decode(vec3 c) { return c * c; }
vec3 encode(vec3 c) { return sqrt(max(c, vec3(0.0))); }
// Images keep their top row first; uvs count v up from the bottom.
vec4 sampleFlipped(sampler2D s, vec2 uv) { return texture(s, vec2(uv.x, 1.0 - uv.y)); }

#ifdef BUMPED
// Tilts the normal by the bump map, with a surface frame taken from screen-space derivatives.
vec3 bumped(vec3 n) {
    vec3 dpx = dFdx(vWorldPosition), dpy = dFdy(vWorldPosition);
    vec2 dux = dFdx(vBumpUv), duy = dFdy(vBumpUv);
    vec3 px = cross(n, dpx), py = cross(dpy, n);
    vec3 t = py * dux.x + px * duy.x;
    vec3 b = py * dux.y + px * duy.y;
    float scale = inversesqrt(max(max(dot(t, t), dot(b, b)), 1e-20));
    vec3 m = sampleFlipped(uBumpMap, vBumpUv).xyz * 2.0 - 1.0;
    m.xy *= uBumpStrength;
    return normalize(mat3(t * scale, b * scale, n) * m);
}
#endif

#ifdef SHADOWED
float shadowAt(vec3 n, vec3 toLight) {
    float depth = dot(vWorldPosition - uCameraPosition, uCameraForward);
    if (depth > uShadowDistance) return 1.0;
    int c = 0;
    while (c < uCascadeCount - 1 && depth > uCascadeEnd[c]) ++c;
    // Pushed out along the normal, more so where the light grazes: no acne on slopes.
    float grazing = 1.0 - clamp(dot(n, toLight), 0.0, 1.0);
    vec3 p = vWorldPosition + n * uCascadeTexel[c] * (1.0 + 3.0 * grazing);
    vec4 s = uShadowMatrix[c] * vec4(p, 1.0);
    s.xyz = s.xyz * 0.5 + 0.5;
    if (s.z >= 1.0) return 1.0;
    // Four filtered taps half a texel apart: a soft 3 x 3 texel edge for the price of four.
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 offset = vec2(i & 1, i >> 1) - 0.5;
        lit += texture(uShadowMaps, vec4(s.xy + offset * uShadowMapTexel, float(c), s.z));
    }
    lit *= 0.25;
    // Shadows fade out towards their distance instead of stopping at a line.
    float fade = smoothstep(uShadowDistance * 0.85, uShadowDistance, depth);
    return mix(lit, 1.0, fade);
}
#endif

vec3 reflected(vec3 light, vec3 n, vec3 toLight, vec3 toEye, float smoothness, float shininess) {
    if (smoothness <= 0.0) return vec3(0.0);
    vec3 halfway = normalize(toLight + toEye);
    return light * pow(max(dot(n, halfway), 0.0), shininess) * smoothness * smoothness * 0.5;
}

void main() {
#ifdef TEXTURED
    vec4 texel = sampleFlipped(uMainTexture, vMainUv);
    if (texel.a < uAlphaCutoff) discard;
    vec3 albedo = decode(vColor.rgb) * decode(texel.rgb);
    float alpha = vColor.a * texel.a;
#else
    vec3 albedo = decode(vColor.rgb);
    float alpha = vColor.a;
#endif
#ifdef UNLIT
    fragColor = vec4(encode(albedo + decode(vEmission.rgb)), alpha);
#else
    vec3 n = normalize(vNormal);
#ifdef DOUBLE_SIDED
    if (!gl_FrontFacing) n = -n;
#endif
#ifdef BUMPED
    n = bumped(n);
#endif
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    float smoothness = vEmission.w;
    float shininess = exp2(1.0 + 10.0 * smoothness);
    vec3 diffuse = decode(uAmbient);
    vec3 specular = vec3(0.0);
    for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i) {
        vec3 toLight = -uLightDirection[i].xyz;
        float facing = max(dot(n, toLight), 0.0);
        vec3 light = uLightColor[i].rgb;
#ifdef SHADOWED
        if (i == 0 && facing > 0.0) light *= shadowAt(n, toLight);
#endif
        diffuse += light * facing;
        specular += reflected(light, n, toLight, toEye, smoothness, shininess) * sign(facing);
    }
    for (int i = DIRECTIONAL_LIGHTS; i < DIRECTIONAL_LIGHTS + LOCAL_LIGHTS; ++i) {
        vec3 offset = uLightPosition[i].xyz - vWorldPosition;
        float distance = length(offset);
        vec3 toLight = offset / max(distance, 1e-4);
        float r = clamp(distance / uLightColor[i].w, 0.0, 1.0);
        float reach = (1.0 - r * r) * (1.0 - r * r);
        float coneCos = uLightDirection[i].w;
        if (coneCos > -1.0) reach *= smoothstep(coneCos, mix(coneCos, 1.0, 0.15), dot(-toLight, uLightDirection[i].xyz));
        float facing = max(dot(n, toLight), 0.0);
        vec3 light = uLightColor[i].rgb * reach;
        diffuse += light * facing;
        specular += reflected(light, n, toLight, toEye, smoothness, shininess) * sign(facing);
    }
    fragColor = vec4(encode(albedo * diffuse + specular + decode(vEmission.rgb)), alpha);
#endif
}
)";

// Positions arrive in world space and are only projected here, so the strips must already have
// their width and face the camera when they are uploaded. vAcross is interpolated over the strip
// for the fragment stage, which expects 0 along the middle and 1 or -1 at the edges. The three
// attribute locations have to match those the ScenePass constructor sets up for LineVertex, and
// this source carries its own version line because no defines are put in front.
const char* const kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in float aAcross;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out float vAcross;
out vec4 vColor;
void main() {
    vAcross = aAcross;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Taking abs() makes both sides fade alike: at vAcross = 0.83, halfway between 0.66 and 1,
// smoothstep gives 0.5 and the line keeps half its alpha. Only alpha fades, so the soft edge needs
// source-alpha blending, which the scene pass turns on before drawing lines. No light is applied,
// so the colour goes out as it came, without the decoding and encoding of the mesh shader.
const char* const kLineFragment = R"(#version 330 core
in float vAcross;
in vec4 vColor;
out vec4 fragColor;
void main() {
    // Full strength in the middle, fading over the outer third to either edge.
    float edge = 1.0 - smoothstep(0.66, 1.0, abs(vAcross));
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

} // namespace tf::shaders
