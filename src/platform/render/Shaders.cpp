#include "platform/render/Shaders.h"

namespace tv::shaders {

std::string qualityDefines(Quality q, int group) {
    const QualitySettings& s = settingsOf(q);
    return "#define GROUP " + std::to_string(group) + "\n#define SHADOW_TAPS " +
           std::to_string(s.shadowSize > 0 ? s.shadowTaps : 0) + "\n#define CLOUD_OCTAVES " +
           std::to_string(s.cloudOctaves) + "\n#define WAVES " + std::to_string(s.waves) + "\n";
}

// What every model vertex stage hands on: the light on the vertex (sky
// and ground light, and the sun's share, which the shadow may take away
// per pixel), its world position and normal, the material, and where the
// point falls in the shadow map (pushed a little along the normal, so
// that lit faces do not shadow themselves).
const char* const kModelVertexTail = R"(
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform float uShadowOffset;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform float uAmbient;
uniform vec3 uSkyColor;
out vec3 vAmbient;
out vec3 vSun;
out float vAlpha;
out vec3 vWorld;
out vec3 vNormal;
flat out int vMaterial;
#if SHADOW_TAPS > 0
out vec3 vShadow;
#endif
void emitVertex(vec3 world, vec3 n, vec4 color, float material) {
    vMaterial = int(material + 0.5);
    float unlit = float(vMaterial == 8);
    vec3 skyLight = mix(vec3(0.62, 0.58, 0.52), mix(vec3(1.0), uSkyColor * 1.25, 0.35),
                        0.5 + 0.5 * n.y);
    vAmbient = color.rgb * mix(uAmbient * skyLight, vec3(1.0), unlit);
    vSun = color.rgb * ((1.0 - uAmbient) * max(dot(n, uToLight), 0.0) * (1.0 - unlit)) * uLightColor;
    vAlpha = color.a;
    vWorld = world;
    vNormal = n;
#if SHADOW_TAPS > 0
    vShadow = (uShadowMatrix * vec4(world + n * uShadowOffset, 1.0)).xyz;
#endif
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

const char* const kSceneryVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aNormal;  // w: the material, in steps of 15 / 127
layout(location = 2) in vec4 aColor;
void main() {
    emitVertex(aPos, aNormal.xyz, aColor, aNormal.w * (127.0 / 15.0));
}
)";

// Software GL runs both sides of every branch, so each material group
// (Materials.h) is its own program: GROUP 0 plain paint and emissive; 1
// facades; 2 grass, roads and pavements; 3 water and foam; 4 metal (and
// plain paint: the moving models); 5 all of them (the see-through pass, a
// few pixels).
const char* const kModelFragment = R"(
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec3 uSkyColor;
uniform vec2 uFog;  // start, 1 / (end - start)
uniform float uTime;
uniform sampler2D uNoise;
uniform sampler2D uFacade;
#if SHADOW_TAPS > 0
uniform highp sampler2DShadow uShadow;
uniform float uShadowTexel;
in vec3 vShadow;
#endif
in vec3 vAmbient;
in vec3 vSun;
in float vAlpha;
in vec3 vWorld;
in vec3 vNormal;
flat in int vMaterial;
out vec4 fragColor;

#define ALL (GROUP == 5)

// The sun's share that reaches this point: 1 outside the shadowed area,
// fading in towards its rim so the edge never shows.
float sunlight() {
#if SHADOW_TAPS > 0
    vec3 s = vShadow;
    vec2 rim = abs(s.xy - 0.5) * 2.0;
    float edge = smoothstep(0.85, 1.0, max(rim.x, rim.y));
#if SHADOW_TAPS > 1
    float d = uShadowTexel * 0.9;
    float k = 0.25 * (texture(uShadow, s + vec3(-d, -d, 0.0)) + texture(uShadow, s + vec3(d, -d, 0.0)) +
                      texture(uShadow, s + vec3(-d, d, 0.0)) + texture(uShadow, s + vec3(d, d, 0.0)));
#else
    float k = texture(uShadow, s);
#endif
    return mix(k, 1.0, max(edge, step(1.0, s.z)));
#else
    return 1.0;
#endif
}

// The sky a shiny surface mirrors: the horizon's haze up to the sky.
vec3 mirrored(vec3 v, vec3 n) {
    return mix(uFogColor, uSkyColor, clamp(reflect(-v, n).y * 2.0, 0.0, 1.0));
}

void main() {
    int m = vMaterial;
    vec3 toEye = uEye - vWorld;
    float dist = length(toEye);
    vec2 p = vWorld.xz;
    float sun = sunlight();
    // Walls darken where they meet the ground.
    float contact = mix(1.0, mix(0.62, 1.0, smoothstep(0.0, 2.2, vWorld.y)),
                        step(vNormal.y, 0.6) * float(m != 8));
    vec3 base = vAmbient * contact + vSun * sun;
    vec3 lit = base;
    float alpha = vAlpha;

#if GROUP == 4 || ALL
    {  // metal: a highlight from the sun
        vec3 v = toEye / max(dist, 1e-4);
        vec3 n = normalize(vNormal);
        float shiny = float(m == 5);
        vec3 h = normalize(uToLight + v);
        // The highlight's falloff as the 32nd power, by squaring (no pow per pixel).
        float sp = max(dot(n, h), 0.0);
        sp *= sp;
        sp *= sp;
        sp *= sp;
        sp *= sp;
        sp *= sp;
        lit += uLightColor * (0.5 * shiny * sun * sp);
        lit = mix(lit, mirrored(v, n), 0.08 * shiny);
    }
#endif
#if GROUP == 1 || ALL
    {  // facades: floors of windows 3.4 high, one every 3.2 along the wall,
       // the ground floor a darker plinth; roofs in patches
        float isFacade = float(m == 1);
        float wall = isFacade * step(abs(vNormal.y), 0.5);
        float along = abs(vNormal.x) > abs(vNormal.z) ? vWorld.z : vWorld.x;
        vec4 f = texture(uFacade, vec2(along / 3.2, vWorld.y / 3.4) * 0.125);
        float plinth = step(vWorld.y, 3.4) * wall;
        float glass = f.r * wall * (1.0 - plinth);
        float roof = isFacade - wall;
        lit *= (1.0 - 0.18 * f.g * wall) * (1.0 - 0.28 * plinth) * (1.0 - 0.2 * roof * f.a);
        vec3 pane = mix(vec3(0.1, 0.14, 0.2) * (0.6 + 0.4 * sun), vec3(0.62, 0.4, 0.1), f.b);
        pane = mix(pane, mix(uFogColor, uSkyColor, 0.5), 0.3 * (1.0 - f.b));
        lit = mix(lit, pane, glass);
    }
#endif
#if GROUP == 2 || ALL
    {  // grass and roads in patches, pavements in slabs of 2 x 2
        float grass = float(m == 3), road = float(m == 4), slabs = float(m == 6);
        float scale = grass * 0.006 + road * 0.01 + slabs * 0.5;
        vec4 t = texture(uNoise, p * scale);
        float patches = (grass * 0.45 + road * 0.22) * (t.r - 0.5) +
                        (grass * 0.3 + road * 0.3) * (t.a - 0.5);
        float joint = step(0.9, max(fract(p.x * 0.5), fract(p.y * 0.5))) *
                      (1.0 - smoothstep(25.0, 70.0, dist));
        lit *= (1.0 + patches) * (1.0 - slabs * (0.1 * t.b + 0.18 * joint));
        lit.r += grass * 0.04 * (t.g - 0.5);
    }
#endif
#if GROUP == 3 || ALL
    {  // the sea: waves that tilt the surface, the sky and the sun in it;
       // foam that comes and goes
        float water = float(m == 2), foam = float(m == 7);
        vec2 g = vec2(0.8, 0.6) * cos(dot(p, vec2(0.8, 0.6)) * 0.31 + uTime * 1.1) * 0.09;
        g += vec2(-0.5, 0.87) * cos(dot(p, vec2(-0.5, 0.87)) * 0.53 + uTime * 1.7) * 0.06;
#if WAVES > 2
        g += vec2(0.96, -0.28) * cos(dot(p, vec2(0.96, -0.28)) * 1.13 + uTime * 2.3) * 0.04;
#endif
#if WAVES > 3
        g += vec2(0.2, 0.98) * cos(dot(p, vec2(0.2, 0.98)) * 2.1 + uTime * 3.1) * 0.025;
#endif
        vec3 n = normalize(vec3(-g.x, 1.0, -g.y));
        vec3 v = toEye / max(dist, 1e-4);
        vec3 h = normalize(uToLight + v);
        float facing = 1.0 - max(dot(n, v), 0.0);
        vec3 sea = mix(lit, mirrored(v, n), 0.25 + 0.55 * facing * facing * facing);
        float gl = max(dot(n, h), 0.0);  // the glint, to the 80th power by squaring
        gl *= gl;
        gl *= gl;
        gl *= gl;
        gl *= gl;
        gl *= gl;
        gl *= gl * sqrt(gl);
        sea += uLightColor * (0.9 * sun * gl);
        lit = mix(lit, sea, water);
        vec4 t = texture(uNoise, p * vec2(0.03, 0.09) + vec2(uTime * 0.02, 0.0));
        alpha *= mix(1.0, smoothstep(0.4, 0.7, t.r * 0.6 + t.g * 0.6), foam);
    }
#endif
    float fog = clamp((dist - uFog.x) * uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(lit, uFogColor, fog), alpha);
}
)";

const char* const kDepthFragment = R"(
void main() {}
)";

const char* const kSkyVertex = R"(
uniform mat4 uInvViewProj;
uniform vec3 uEye;
out vec3 vDir;
void main() {
    vec2 c = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vec4 far = uInvViewProj * vec4(c, 1.0, 1.0);
    vDir = far.xyz / far.w - uEye;
    gl_Position = vec4(c, 1.0, 1.0);
}
)";

// The sky: the fog colour at the horizon up to the camera's background,
// the sun and its glow, and clouds drifting on a high flat layer. It
// covers most of the screen, so every pixel's work is kept to straight
// ramps and products (no powers, no divisions but one), and the clouds
// read one mip level of the noise (a pixel spans about half a texel of it
// wherever clouds show, so mipmapping would buy nothing).
const char* const kSkyFragment = R"(
uniform vec3 uFogColor;
uniform vec3 uBackground;
uniform vec3 uZenith;
uniform float uDay;  // 1 for a daylight sky, 0 behind a screen of buttons
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform float uTime;
uniform sampler2D uNoise;
in vec3 vDir;
out vec4 fragColor;
void main() {
    float inv = inversesqrt(dot(vDir, vDir));
    float up = vDir.y * inv;
    vec3 col = mix(uFogColor, uBackground, clamp(up * 3.3, 0.0, 1.0));
    col = mix(col, uZenith, clamp((up - 0.3) * 1.7, 0.0, 1.0));
    float s = max(dot(vDir, uToLight) * inv, 0.0);
#if CLOUD_OCTAVES > 0
    vec2 p = vDir.xz * (inv / (max(up, 0.0) + 0.12)) * 0.09 +
             vec2(uTime * 0.0012, uTime * 0.0005);
    float c = textureLod(uNoise, p, 0.0).r * 0.55;
#if CLOUD_OCTAVES > 1
    c += textureLod(uNoise, p * 2.7 + 0.3, 1.0).g * 0.3;
#endif
#if CLOUD_OCTAVES > 2
    c += textureLod(uNoise, p * 7.1 + 0.7, 2.5).a * 0.15;
#endif
    c = clamp((c - 0.5) * 3.6, 0.0, 1.0) * clamp((up - 0.02) * 4.3, 0.0, 1.0);
    vec3 cloud = mix(vec3(0.82, 0.84, 0.9), vec3(1.0, 0.98, 0.95), 0.5 + 0.5 * s);
    col = mix(col, cloud, c * (0.9 * uDay));
#endif
    // The glow as s to the tenth, the disc as a steep ramp to the fourth.
    float s2 = s * s;
    float s4 = s2 * s2;
    float disc = clamp((s - 0.996) * 250.0, 0.0, 1.0);
    disc *= disc;
    col += uLightColor * ((disc * disc * 2.0 + s4 * s4 * s2 * 0.14) * uDay);
    fragColor = vec4(col, 1.0);
}
)";

const char* const kSpriteVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;  // premultiplied
uniform mat4 uViewProj;
uniform vec3 uEye;
uniform vec2 uFog;
out vec2 vCorner;
out vec4 vColor;
void main() {
    float fog = clamp((length(aPos - uEye) - uFog.x) * uFog.y, 0.0, 1.0);
    vCorner = aCorner;
    vColor = aColor * (1.0 - fog);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// A glowing sprite: a hot core with a soft halo round it.
const char* const kSpriteFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = max(1.0 - dot(vCorner, vCorner), 0.0);
    fragColor = vColor * (r * r);
}
)";

}  // namespace tv::shaders
