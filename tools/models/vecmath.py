"""Small vector, quaternion and matrix helpers on plain tuples (quaternions x, y, z, w as in glTF;
matrices as 16 floats, column by column)."""

import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def normalize(a):
    n = length(a)
    return (a[0] / n, a[1] / n, a[2] / n)


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


IDENTITY_QUAT = (0.0, 0.0, 0.0, 1.0)


def quat_axis_angle(axis, degrees):
    x, y, z = normalize(axis)
    half = math.radians(degrees) / 2
    s = math.sin(half)
    return (x * s, y * s, z * s, math.cos(half))


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw,
            aw * bw - ax * bx - ay * by - az * bz)


def quat_conjugate(q):
    return (-q[0], -q[1], -q[2], q[3])


def quat_normalize(q):
    n = math.sqrt(sum(c * c for c in q))
    return tuple(c / n for c in q)


def quat_euler(x=0.0, y=0.0, z=0.0):
    """Degrees; turns about y, then x, then z, each in the frame the previous one left."""
    return quat_mul(quat_mul(quat_axis_angle((0, 1, 0), y), quat_axis_angle((1, 0, 0), x)),
                    quat_axis_angle((0, 0, 1), z))


def quat_rotate(q, v):
    qv = (q[0], q[1], q[2])
    t = scale(cross(qv, v), 2)
    return add(add(v, scale(t, q[3])), cross(qv, t))


def quat_from_to(u, v):
    """The shortest turn that takes direction u onto direction v."""
    u, v = normalize(u), normalize(v)
    c = dot(u, v)
    if c < -0.999999:
        other = (1, 0, 0) if abs(u[0]) < 0.9 else (0, 1, 0)
        return quat_axis_angle(cross(u, other), 180)
    axis = cross(u, v)
    return quat_normalize((axis[0], axis[1], axis[2], 1 + c))


def quat_slerp(a, b, t):
    d = sum(x * y for x, y in zip(a, b))
    if d < 0:
        b, d = tuple(-c for c in b), -d
    if d > 0.9995:
        return quat_normalize(tuple(x + (y - x) * t for x, y in zip(a, b)))
    theta = math.acos(d)
    sa, sb = math.sin((1 - t) * theta), math.sin(t * theta)
    s = math.sin(theta)
    return tuple((x * sa + y * sb) / s for x, y in zip(a, b))


def mat4_trs(t=(0, 0, 0), q=IDENTITY_QUAT, s=(1, 1, 1)):
    x, y, z, w = q
    r = ((1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w)),
         (2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w)),
         (2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y)))
    return (r[0][0] * s[0], r[0][1] * s[0], r[0][2] * s[0], 0.0,
            r[1][0] * s[1], r[1][1] * s[1], r[1][2] * s[1], 0.0,
            r[2][0] * s[2], r[2][1] * s[2], r[2][2] * s[2], 0.0,
            t[0], t[1], t[2], 1.0)


def mat4_mul(a, b):
    out = [0.0] * 16
    for col in range(4):
        for row in range(4):
            out[col * 4 + row] = sum(a[k * 4 + row] * b[col * 4 + k] for k in range(4))
    return tuple(out)


def mat4_point(m, p):
    return (m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12],
            m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13],
            m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14])


def mat4_direction(m, d):
    return (m[0] * d[0] + m[4] * d[1] + m[8] * d[2],
            m[1] * d[0] + m[5] * d[1] + m[9] * d[2],
            m[2] * d[0] + m[6] * d[1] + m[10] * d[2])
