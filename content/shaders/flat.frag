// The interface, particles and lines: colours as they come. Variants: TEXTURED, DISTANCE_FIELD.
in vec4 vertexColor;
#ifdef TEXTURED
in vec2 texel;
uniform sampler2D picture;
#endif

uniform float additive;

out vec4 fragment;

void main() {
    vec4 color = vec4(vertexColor.rgb, 1.0 - additive) * vertexColor.a;
#if defined(DISTANCE_FIELD)
    float field = texture(picture, texel).a;
    color *= Saturate((field - 0.5) / max(length(vec2(dFdx(field), dFdy(field))), 1e-4) + 0.5);
#elif defined(TEXTURED)
    color *= texture(picture, texel, -0.5);  // the nearest mipmap would often be the blurred one
#endif
    fragment = color;
}
