// Put in front of every shader. Positions are relative to the eye, which keeps them exact kilometres from the origin.
// Colours are squared on the way in and rooted on the way out: close to sRGB, at a fraction of its cost.
precision highp float;
precision highp sampler2DShadow;

layout(std140) uniform View {
    mat4 viewProjection;
    mat4 toShadowMap;
    vec3 toSun;
    float shadowStrength;
    vec3 sunColor;
    float shadowNormalOffset;
    vec3 zenithColor;
    float cloudCover;
    vec3 horizonColor;
    float fogDensity;
    vec3 groundColor;
    float exposure;
    vec3 lightFromAbove;
    float studio;
    vec3 lightFromBelow;
    float seconds;
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
float Square(float x) { return x * x; }
float Largest(vec3 v) { return max(v.x, max(v.y, v.z)); }
vec3 ToLinear(vec3 color) { return color * color; }

// Leaves the dark and middle tones alone, rolls the bright ones off and lets the brightest burn towards white.
vec3 ToDisplay(vec3 light) {
    light *= exposure;
    light += 0.03 * max(Largest(light) - 1.0, 0.0);
    vec3 squared = light * light;
    return sqrt(light * sqrt(inversesqrt(1.0 + squared * squared)));
}

vec3 AmbientLight(vec3 normal) { return mix(lightFromBelow, lightFromAbove, normal.y * 0.5 + 0.5); }

// The dust in the air glows around the sun.
vec3 HazeColor(vec3 direction) {
    float towardsSun = Square(Square(Saturate(dot(direction, toSun))));
    return horizonColor + sunColor * (0.13 * towardsSun * (1.0 - studio));
}

vec3 SkyColor(vec3 direction) {
    // Green pales first and blue holds longest: an even blend of blue and sand would pass through a dull violet.
    float high = Square(Square(1.0 - Saturate(direction.y)));
    vec3 haze = mix(vec3(high), vec3(Square(Square(high))), vec3(0.62, 0.38, 1.0));
    float glow = Square(Square(Square(Square(Saturate(dot(direction, toSun))))));
    return mix(zenithColor, HazeColor(direction), haze) + sunColor * (0.12 * glow * (1.0 - studio));
}

float FogAmount(float range) {
    float depth = range * fogDensity;
    return 1.0 - 1.0 / (1.0 + depth * (0.6 + depth * (1.0 + depth)));
}
