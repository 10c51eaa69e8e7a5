// The figure of a surface, turned by hand: a drag (the mouse, or one finger that comes down on
// the figure) or the arrow keys turn it about its centre O′, and "Исходный вид" puts back the
// picture conic figure drew. The solver gives the figure's 3D data once (conic_figure3d_view:
// the polylines on the surface, the axes, the quadric and the picture's projection), and each
// turn projects those points again, orthographically, at the picture's scale.
//
// The rule of a turn, in the picture's own frame (right, up, toward the viewer): a drag of dx
// CSS px to the right turns the surface by dx·kRadiansPerPx about the picture's up axis, so that
// its front moves right; a drag down by dy turns it by dy·kRadiansPerPx about the right axis, its
// front moving down; an arrow key turns it by kKeyStep the same way. Each turn is about the axes
// of the picture as it is then shown.
//
// Per view, as conic figure does: a point of a polyline is hidden when the line from it to the
// viewer meets the quadric again inside the clipping box, and a run of segments whose ends are
// both hidden is dashed and lighter; the outline of the ellipsoid and of the elliptic cylinder is
// made again for the new line of sight. The words around the picture (heading, caption) stay.
'use strict';

window.conicSurfaceTurn = (() => {
  const kRadiansPerPx = Math.PI / 360;  // a drag across 360 px turns it half round
  const kKeyStep = Math.PI / 12;        // 15° a key press
  const kOutlineSteps = 128;            // as many as conic figure's outline has

  const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  const add = (a, b) => [a[0] + b[0], a[1] + b[1], a[2] + b[2]];
  const sub = (a, b) => [a[0] - b[0], a[1] - b[1], a[2] - b[2]];
  const mul = (k, a) => [k * a[0], k * a[1], k * a[2]];
  const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                           a[0] * b[1] - a[1] * b[0]];
  const unit = (a) => mul(1 / Math.sqrt(dot(a, a)), a);

  // The solid of the JSON: canonical points to the entered coordinates and back.
  function solidOf(data) {
    const { origin, axes } = data.frame;
    const q = data.quadric;
    return {
      toWorld: (p) => add(origin, add(mul(p[0], axes[0]), add(mul(p[1], axes[1]), mul(p[2], axes[2])))),
      toCanonical: (d) => [dot(axes[0], d), dot(axes[1], d), dot(axes[2], d)],
      gradient: (p) => {
        const g = [2 * q.lambda[0] * p[0], 2 * q.lambda[1] * p[1], 2 * q.lambda[2] * p[2]];
        if (q.linear_axis >= 0) g[q.linear_axis] += 2 * q.linear;
        return g;
      },
      form: (d) => q.lambda[0] * d[0] * d[0] + q.lambda[1] * d[1] * d[1] + q.lambda[2] * d[2] * d[2],
    };
  }

  // conic figure's rule (figure3d/projection.h): p is hidden when p + t·view, t > 0, is on the
  // quadric again and inside the box.
  function isHidden(data, solid, p, view) {
    const along = solid.form(view);
    const scale = Math.max(...data.quadric.lambda.map(Math.abs));
    if (Math.abs(along) <= 1e-12 * scale) return false;
    const t = -dot(solid.gradient(p), view) / along;
    if (t <= 1e-9 * data.extent) return false;
    const r = add(p, mul(t, view));
    const slack = 1e-9 * data.extent;
    for (let i = 0; i < 3; ++i) {
      if (r[i] < data.box.lo[i] - slack || r[i] > data.box.hi[i] + slack) return false;
    }
    return true;
  }

  // The outlines seen along `view` (canonical): the ellipsoid's where its normal is square to the
  // view, the elliptic cylinder's two generators; the other kinds have none.
  function outlines(data, view) {
    const { a, b, c } = data;
    if (data.kind === 'ellipsoid') {
      const m = unit([view[0] / a, view[1] / b, view[2] / c]);
      const e1 = unit(cross(m, Math.abs(m[0]) < 0.6 ? [1, 0, 0] : [0, 1, 0]));
      const e2 = cross(m, e1);
      const points = [];
      for (let i = 0; i <= kOutlineSteps; ++i) {
        const angle = 2 * Math.PI * i / kOutlineSteps;
        const u = add(mul(Math.cos(angle), e1), mul(Math.sin(angle), e2));
        points.push([a * u[0], b * u[1], c * u[2]]);
      }
      return [{ stroke: 'outline', points }];
    }
    if (data.kind === 'elliptic_cylinder') {
      const mx = view[0] / a;
      const my = view[1] / b;
      const length = Math.hypot(mx, my);
      if (length < 1e-12) return [];
      return [1, -1].map((side) => {
        const ux = -side * my / length;
        const uy = side * mx / length;
        const points = [];
        for (let i = 0; i <= 24; ++i) {
          points.push([a * ux, b * uy, data.box.lo[2] + (data.box.hi[2] - data.box.lo[2]) * i / 24]);
        }
        return { stroke: 'outline', points };
      });
    }
    return [];
  }

  const kSvg = 'http://www.w3.org/2000/svg';
  const fixed = (v) => {
    const text = v.toFixed(2);
    return text === '-0.00' ? '0.00' : text;
  };

  // One figure box: `holder` holds the SVG; the reset button and the hint go after `after`, and
  // `text` gives the page's words.
  function attach({ holder, after, text }) {
    const controls = document.createElement('div');
    controls.className = 'figure-turn';
    controls.setAttribute('role', 'group');
    controls.dataset.textAriaLabel = 'turnGroup';
    controls.setAttribute('aria-label', text('turnGroup'));
    controls.hidden = true;
    const reset = document.createElement('button');
    reset.type = 'button';
    reset.id = 'turn-reset';
    reset.dataset.text = 'turnReset';
    reset.textContent = text('turnReset');
    reset.disabled = true;
    const hint = document.createElement('span');
    hint.className = 'hint';
    hint.id = 'turn-hint';
    hint.dataset.text = 'turnHint';
    hint.textContent = text('turnHint');
    controls.append(reset, hint);
    after.after(controls);
    let data = null;
    let solid = null;
    let original = '';   // the picture as conic figure drew it
    let svg = null;
    let basis = null;    // [right, up, toward] in entered coordinates
    let pivot = null;    // O′ in the picture's pixels
    let turned = false;
    let drag = null;     // {id, x, y} of the pointer turning it

    // The picture's pixels of an entered point under the current basis.
    function project(w) {
      const c = sub(w, data.frame.origin);
      return [pivot[0] + data.projection.scale * dot(basis[0], c),
              pivot[1] - data.projection.scale * dot(basis[1], c)];
    }

    function polylinePaths(group, line, view) {
      const hidden = line.points.map((p) => isHidden(data, solid, p, view));
      const pixels = line.points.map((p) => project(solid.toWorld(p)));
      for (let start = 0; start + 1 < line.points.length;) {
        const runHidden = hidden[start] && hidden[start + 1];
        let end = start + 1;
        while (end + 1 < line.points.length && (hidden[end] && hidden[end + 1]) === runHidden) ++end;
        let d = '';
        for (let i = start; i <= end; ++i) {
          d += `${i === start ? 'M' : ' L'}${fixed(pixels[i][0])},${fixed(pixels[i][1])}`;
        }
        const path = document.createElementNS(kSvg, 'path');
        path.setAttribute('class', line.stroke + (runHidden ? ' hidden' : ''));
        path.setAttribute('d', d);
        path.setAttribute('stroke', runHidden ? '#7f9cc9' : '#1f4e9c');
        path.setAttribute('stroke-width', line.stroke === 'outline' && !runHidden ? '2' : '1.3');
        if (runHidden) path.setAttribute('stroke-dasharray', '5 4');
        group.appendChild(path);
        start = end;
      }
    }

    // The axes' lines and their names, in the order the SVG has them.
    function placeAxes(selector, axes) {
      const lines = svg.querySelectorAll(`${selector} line`);
      const names = svg.querySelectorAll(`${selector} text[class$="-name"]`);
      axes.forEach((axis, i) => {
        const from = project(axis.from);
        const to = project(axis.to);
        if (lines[i]) {
          lines[i].setAttribute('x1', fixed(from[0]));
          lines[i].setAttribute('y1', fixed(from[1]));
          lines[i].setAttribute('x2', fixed(to[0]));
          lines[i].setAttribute('y2', fixed(to[1]));
        }
        if (names[i]) {
          names[i].setAttribute('x', fixed(to[0] + 4));
          names[i].setAttribute('y', fixed(to[1] - 4));
        }
      });
    }

    function draw() {
      const view = solid.toCanonical(basis[2]);
      const group = svg.querySelector('g.surface');
      if (group) {
        group.textContent = '';
        if (data.real) {
          for (const line of data.lines) {
            if (line.stroke !== 'outline') polylinePaths(group, line, view);
          }
          for (const line of outlines(data, view)) polylinePaths(group, line, view);
        }
        if (data.point) {
          const at = project(data.frame.origin);
          const mark = document.createElementNS(kSvg, 'circle');
          mark.setAttribute('class', 'point');
          mark.setAttribute('cx', fixed(at[0]));
          mark.setAttribute('cy', fixed(at[1]));
          mark.setAttribute('r', '4');
          mark.setAttribute('fill', '#1f4e9c');
          group.appendChild(mark);
        }
      }
      placeAxes('g.entered-axes', data.entered_axes);
      placeAxes('g.canonical-axes', data.canonical_axes);
      // O beside the entered origin, O′ and its dot at the canonical one.
      const o = project([0, 0, 0]);
      const oName = svg.querySelector('g.entered-axes text:not([class])');
      if (oName) {
        oName.setAttribute('x', fixed(o[0] + 4));
        oName.setAttribute('y', fixed(o[1] + data.font));
      }
      const centre = project(data.frame.origin);
      const dotMark = svg.querySelector('g.canonical-axes circle');
      if (dotMark) {
        dotMark.setAttribute('cx', fixed(centre[0]));
        dotMark.setAttribute('cy', fixed(centre[1]));
      }
      const centreName = svg.querySelector('g.canonical-axes text.origin-name');
      if (centreName) {
        centreName.setAttribute('x', fixed(centre[0] + 5));
        centreName.setAttribute('y', fixed(centre[1] + data.font));
      }
      // The projection the picture now shows, as conic figure records its own.
      const s = data.projection.scale;
      const rows = [mul(s, basis[0]), mul(-s, basis[1])];
      const shifts = [pivot[0] - dot(rows[0], data.frame.origin), pivot[1] - dot(rows[1], data.frame.origin)];
      svg.setAttribute('data-projection', rows.map((row, r) => [...row, shifts[r]].join(' ')).join(' '));
      svg.setAttribute('data-view', basis[2].join(' '));
    }

    // The surface turned by `across` about the picture's up axis (its front to the right) and by
    // `down` about its right axis (its front downwards).
    function turn(across, down) {
      if (!data || (across === 0 && down === 0)) return;
      let [right, up, toward] = basis;
      if (across !== 0) {
        const c = Math.cos(across), s = Math.sin(across);
        [right, toward] = [add(mul(c, right), mul(s, toward)), add(mul(-s, right), mul(c, toward))];
      }
      if (down !== 0) {
        const c = Math.cos(down), s = Math.sin(down);
        [up, toward] = [sub(mul(c, up), mul(s, toward)), add(mul(s, up), mul(c, toward))];
      }
      // Kept orthonormal over many small turns.
      toward = unit(toward);
      up = unit(sub(up, mul(dot(up, toward), toward)));
      right = cross(up, toward);
      basis = [right, up, toward];
      turned = true;
      reset.disabled = false;
      holder.dataset.turned = 'true';
      draw();
    }

    function restore() {
      if (!data) return;
      const p = data.projection;
      basis = [p.right, p.up, p.toward];
      turned = false;
      reset.disabled = true;
      delete holder.dataset.turned;
      if (svg) show(svg, original, data);
    }

    // A new SVG element in the holder with its bytes and data, or (null) a curve's figure.
    let onShow = () => {};
    function show(element, bytes, json) {
      data = json;
      original = bytes;
      drag = null;
      controls.hidden = !json;
      holder.classList.toggle('turnable', !!json);
      if (!json) {
        svg = null;
        holder.removeAttribute('tabindex');
        holder.removeAttribute('aria-describedby');
        return;
      }
      holder.setAttribute('aria-describedby', 'turn-hint');
      solid = solidOf(json);
      const p = json.projection;
      basis = [p.right, p.up, p.toward];
      pivot = [p.scale * dot(p.right, json.frame.origin) + p.tx,
               -p.scale * dot(p.up, json.frame.origin) + p.ty];
      turned = false;
      reset.disabled = true;
      delete holder.dataset.turned;
      holder.tabIndex = 0;
      if (element === svg) {
        // Back to conic figure's own picture, byte for byte.
        holder.innerHTML = bytes.replace(/^<\?xml[^>]*\?>\s*/, '');
        svg = holder.querySelector('svg');
        onShow(svg);
      } else {
        svg = element;
      }
    }

    holder.addEventListener('pointerdown', (event) => {
      if (!data || drag || !event.isPrimary) return;
      if (event.pointerType === 'mouse' && event.button !== 0) return;
      drag = { id: event.pointerId, x: event.clientX, y: event.clientY };
      holder.setPointerCapture(event.pointerId);
      holder.classList.add('turning');
    });
    holder.addEventListener('pointermove', (event) => {
      if (!drag || event.pointerId !== drag.id) return;
      const dx = event.clientX - drag.x;
      const dy = event.clientY - drag.y;
      drag.x = event.clientX;
      drag.y = event.clientY;
      turn(dx * kRadiansPerPx, dy * kRadiansPerPx);
    });
    const release = (event) => {
      if (!drag || event.pointerId !== drag.id) return;
      drag = null;
      holder.classList.remove('turning');
    };
    holder.addEventListener('pointerup', release);
    holder.addEventListener('pointercancel', release);
    holder.addEventListener('keydown', (event) => {
      if (!data) return;
      const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
      // Home and Escape keep their usual sense unless there is a turn to undo.
      if ((event.key === 'Home' || event.key === 'Escape') && turned) {
        restore();
        event.preventDefault();
        return;
      }
      const step = steps[event.key];
      if (!step) return;
      event.preventDefault();
      turn(step[0] * kKeyStep, step[1] * kKeyStep);
    });
    reset.addEventListener('click', restore);

    return {
      show,
      // Called with the new SVG element when Reset puts the original picture back.
      set onShow(listener) { onShow = listener; },
      get turned() { return turned; },
      radiansPerPx: kRadiansPerPx,
      keyStep: kKeyStep,
    };
  }

  return { attach };
})();
