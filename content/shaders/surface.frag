// Every material. Variants: LIT, LAMPS, GLOSSY, SHADOWED, TEXTURED, CUTOUT, BLENDED.
const int kMaxLamps = 4;

in vec3 fromEye;
centroid in vec4 vertexColor;

uniform vec4 baseColor;
uniform vec3 emission;
uniform float additive;

out vec4 fragment;

#ifdef TEXTURED
in vec2 texel;
uniform sampler2D picture;

vec4 Detail() {
    // The bias stands in for anisotropic filtering, which stalls a software rasterizer.
    vec4 painted = texture(picture, texel, -0.6);
#if defined(CUTOUT) || defined(BLENDED)
    painted.rgb /= max(painted.a, 0.01);  // textures hold their colour times their alpha
#endif
    return painted * vertexColor;
}
#else
vec4 Detail() { return vertexColor; }
#endif

#ifdef LIT
in vec3 vertexNormal;

#ifdef LAMPS
uniform vec4 lampPlaces[kMaxLamps];  // position, 1 / range squared
uniform vec4 lampBeams[kMaxLamps];   // the cone: dot(direction to the lamp, xyz) + w is 0 at its edge
uniform vec3 lampColors[kMaxLamps];

vec3 LampLight(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < kMaxLamps; ++i) {  // a fixed count is unrolled; unused lamps are black
        vec3 toLamp = lampPlaces[i].xyz - fromEye;
        float rangeSquared = dot(toLamp, toLamp);
        toLamp *= inversesqrt(rangeSquared + 1e-4);
        float reach = rangeSquared * lampPlaces[i].w;
        float falloff = Saturate(1.0 - reach) / (1.0 + 25.0 * reach);
        float cone = Square(Saturate(dot(toLamp, lampBeams[i].xyz) + lampBeams[i].w));
        // Wrapped a little, or head lamps that graze the road would leave it dark.
        sum += lampColors[i] * (falloff * cone * Saturate(dot(normal, toLamp) * 0.8 + 0.2));
    }
    return sum;
}
#else
vec3 LampLight(vec3 normal) { return vec3(0.0); }
#endif

#ifdef SHADOWED
uniform sampler2DShadow shadowMap;
uniform float receivesShadows;

float Sunlit(vec3 normal) {
    vec3 place = (toShadowMap * vec4(fromEye + normal * shadowNormalOffset, 1.0)).xyz;
    vec2 fromCentre = place.xy * 2.0 - 1.0;
    float covered = Saturate((1.0 - dot(fromCentre, fromCentre)) * 5.0) * Saturate((1.0 - place.z) * 12.0);
    return 1.0 - (1.0 - texture(shadowMap, place)) * covered * shadowStrength * receivesShadows;
}
#else
float Sunlit(vec3 normal) { return 1.0; }
#endif
#endif

#ifdef GLOSSY
uniform vec3 finish;  // metallic, smoothness, clear coat

// A ceiling panel, two strips along the walls, and a low band that draws a line along the doors.
float SoftBoxes(vec3 direction, float blur) {
    vec2 ceiling = abs(direction.xz) / max(direction.y, 0.02);
    float panel = Saturate((0.55 - ceiling.x) / blur + 0.5) * Saturate((1.3 - ceiling.y) / blur + 0.5);
    float strips = Saturate((0.07 - abs(direction.y - 0.33)) / blur + 0.5) * Saturate(abs(direction.x) * 4.0 - 1.2);
    float band = Saturate((direction.y - 0.04) / blur + 0.5) * Square(Saturate(1.0 - direction.y * 3.5));
    return panel * 2.6 + strips * 2.2 + band * 2.4;
}

// What a mirror shows: the sky over a dark, uneven skyline. Cheaper than a cube map, and the line gives paint its shape.
vec3 Surroundings(vec3 direction, float roughness) {
    float blur = 0.012 + roughness * roughness * 1.4;
    float skyline = 0.035 + 0.05 * abs(fract(direction.x * 2.3 + direction.z * direction.z * 1.7) - 0.5);
    vec3 land = groundColor * (0.45 + 0.55 * Saturate(-direction.y * 3.0));
    vec3 seen = mix(land, SkyColor(direction) * 1.25, Saturate((direction.y - skyline) / blur + 0.5));
    seen += vec3(1.0, 0.97, 0.92) * (studio * SoftBoxes(direction, blur * 2.0));
    return mix(seen, AmbientLight(direction), roughness * roughness);
}

float Highlight(float alignment, float roughness) {
    float width = max(Square(Square(roughness)), 2e-5);
    return min(0.25 * width / Square(alignment * alignment * (width - 1.0) + 1.0), 200.0);
}

vec3 Shade(vec3 albedo, inout float alpha, vec3 normal, vec3 viewDirection, vec3 light, vec3 sunlight) {
    float metallic = finish.x;
    float roughness = 1.0 - finish.y;
    float grazing = 1.0 - Saturate(-dot(normal, viewDirection));
    grazing = Square(Square(grazing));
    float alignment = Saturate(dot(normal, normalize(toSun - viewDirection)));

    // Under a clear coat the metal is a layer of flakes: it scatters widely while the coat stays a mirror.
    float flakeRoughness = max(roughness, 0.5 * finish.z);
    vec3 mirrored = Surroundings(reflect(viewDirection, normal), roughness);
    vec3 flakeLight = mix(mirrored, light * 0.45, 0.5 * finish.z) + sunlight * Highlight(alignment, flakeRoughness);
    vec3 body = albedo * mix(light, flakeLight, metallic);

    // Dark paint is given more of the coat than it would have: on a screen it has nothing else to show its shape by.
    float lacquer = finish.z * mix(0.11, 0.02, Saturate(Largest(albedo) * 3.0));
    float reflectance = mix(0.04 + lacquer, 0.65 * finish.y * finish.y, grazing);
    vec3 coat = mirrored + sunlight * Highlight(alignment, max(roughness, 0.12));
    float unoccluded = Square(Largest(vertexColor.rgb));
#if defined(BLENDED) && !defined(TEXTURED)
    // Glass: however clear it is, it mirrors as much.
    alpha = mix(alpha, 1.0, reflectance);
    reflectance /= max(alpha, 0.01);
    unoccluded = 1.0;
#endif
    return mix(body, coat * unoccluded, reflectance);
}
#endif

void main() {
    vec4 detail = Detail();
    vec4 color = baseColor * detail;
#ifdef CUTOUT
    if (color.a < 0.5) discard;
#endif
    float range = length(fromEye);
    vec3 viewDirection = fromEye / range;
    vec3 shaded = ToLinear(color.rgb);

#ifdef LIT
    vec3 normal = normalize(gl_FrontFacing ? vertexNormal : -vertexNormal);
    vec3 sunlight = sunColor * (Saturate(dot(normal, toSun)) * Sunlit(normal));
    vec3 light = AmbientLight(normal) + sunlight + LampLight(normal);
#ifdef GLOSSY
    shaded = Shade(shaded, color.a, normal, viewDirection, light, sunlight);
#else
    shaded *= light;
#endif
#endif

    shaded += emission * ToLinear(detail.rgb);
    shaded = mix(shaded, HazeColor(viewDirection) * (1.0 - additive), FogAmount(range));
#ifdef BLENDED
    fragment = vec4(ToDisplay(shaded), 1.0 - additive) * Saturate(color.a);
#else
    fragment = vec4(ToDisplay(shaded), 1.0);
#endif
}
