// The figure on the page, closer: two fingers (or Ctrl and the wheel, which is also a laptop's
// pinch) zoom it about their midpoint, one finger or the mouse drags it once it is zoomed, the
// buttons zoom and reset it, and a tap or a click on a mark says what the mark is: its label and
// its coordinates. It zooms by the SVG's viewBox, so the picture stays sharp at every scale.
'use strict';

window.conicFigureZoom = (() => {
  const kMaxScale = 8;
  // A mark this far from a tap (CSS px) is still the one tapped: a fingertip is about 40 px.
  const kReach = 22;
  const kMarkKinds = { focus: 'markFocus', vertex: 'markVertex', centre: 'markCentre',
                       'curve-point': 'markPoint' };

  // One figure box: `holder` gets the SVG, `tip` says what a mark is, the three buttons zoom in,
  // out and back to the whole, and `text` gives the page's words.
  function attach({ holder, tip, zoomIn, zoomOut, reset, text }) {
    let svg = null;
    let home = null;  // the viewBox the picture was drawn with
    let box = null;   // the one shown now: {x, y, w, h}
    const pointers = new Map();  // pointerId -> {x, y} now, in CSS px
    const starts = new Map();    // pointerId -> {x, y} where it came down
    let gesture = null;
    let moved = false;

    const scale = () => (home && box ? home.w / box.w : 1);
    function apply() {
      if (!svg) return;
      svg.setAttribute('viewBox', `${box.x} ${box.y} ${box.w} ${box.h}`);
      const zoomed = scale() > 1.001;
      holder.classList.toggle('zoomed', zoomed);
      reset.disabled = !zoomed;
      zoomOut.disabled = !zoomed;
      zoomIn.disabled = scale() >= kMaxScale - 1e-9;
      holder.dataset.scale = scale().toFixed(3);
    }

    // A point of the screen in the picture's own units.
    function toPicture(clientX, clientY) {
      const r = svg.getBoundingClientRect();
      return { x: box.x + (clientX - r.left) * box.w / r.width,
               y: box.y + (clientY - r.top) * box.h / r.height };
    }

    // The view kept inside the picture: zoomed out no further than the whole, panned no further
    // than its edges.
    function clamp(next) {
      const w = Math.min(home.w, Math.max(home.w / kMaxScale, next.w));
      const h = w * home.h / home.w;
      return { x: Math.min(home.x + home.w - w, Math.max(home.x, next.x)),
               y: Math.min(home.y + home.h - h, Math.max(home.y, next.y)), w, h };
    }
    function zoomAbout(point, factor) {
      const w = Math.min(home.w, Math.max(home.w / kMaxScale, box.w / factor));
      const h = w * home.h / home.w;
      box = clamp({ x: point.x - (point.x - box.x) * w / box.w,
                    y: point.y - (point.y - box.y) * h / box.h, w, h });
      apply();
    }
    const centre = () => ({ x: box.x + box.w / 2, y: box.y + box.h / 2 });

    zoomIn.addEventListener('click', () => svg && zoomAbout(centre(), 1.5));
    zoomOut.addEventListener('click', () => svg && zoomAbout(centre(), 1 / 1.5));
    function whole() {
      if (!svg) return;
      box = { ...home };
      apply();
    }
    reset.addEventListener('click', whole);

    holder.addEventListener('wheel', (event) => {
      if (!svg || !event.ctrlKey) return;  // a plain wheel scrolls the page
      event.preventDefault();
      zoomAbout(toPicture(event.clientX, event.clientY), Math.exp(-event.deltaY / 200));
    }, { passive: false });

    function startGesture() {
      const points = [...pointers.values()];
      if (points.length >= 2) {
        const [a, b] = points;
        gesture = { kind: 'pinch', distance: Math.hypot(a.x - b.x, a.y - b.y) || 1,
                    at: toPicture((a.x + b.x) / 2, (a.y + b.y) / 2), box: { ...box } };
      } else if (points.length === 1) {
        gesture = { kind: 'pan', from: points[0], box: { ...box } };
      } else {
        gesture = null;
      }
    }
    holder.addEventListener('pointerdown', (event) => {
      if (!svg) return;
      if (event.pointerType === 'mouse' && event.button !== 0) return;
      pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
      starts.set(event.pointerId, { x: event.clientX, y: event.clientY });
      if (pointers.size === 1) moved = false;
      else moved = true;  // a second finger makes it a pinch, never a tap
      holder.setPointerCapture(event.pointerId);
      startGesture();
    });
    holder.addEventListener('pointermove', (event) => {
      if (!pointers.has(event.pointerId)) return;
      const start = starts.get(event.pointerId);
      if (Math.hypot(event.clientX - start.x, event.clientY - start.y) > 4) moved = true;
      pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
      if (!gesture) return;
      const points = [...pointers.values()];
      if (gesture.kind === 'pinch' && points.length >= 2) {
        const [a, b] = points;
        const factor = Math.hypot(a.x - b.x, a.y - b.y) / gesture.distance;
        const w = gesture.box.w / factor;
        const h = gesture.box.h / factor;
        // The picture's point under the fingers' first midpoint stays under their midpoint now.
        const r = svg.getBoundingClientRect();
        const mx = ((a.x + b.x) / 2 - r.left) / r.width;
        const my = ((a.y + b.y) / 2 - r.top) / r.height;
        box = clamp({ x: gesture.at.x - mx * w, y: gesture.at.y - my * h, w, h });
        apply();
      } else if (gesture.kind === 'pan' && scale() > 1.001) {
        const r = svg.getBoundingClientRect();
        const per = gesture.box.w / r.width;
        box = clamp({ ...gesture.box, x: gesture.box.x - (event.clientX - gesture.from.x) * per,
                      y: gesture.box.y - (event.clientY - gesture.from.y) * per });
        apply();
      }
    });
    const release = (event) => {
      if (!pointers.has(event.pointerId)) return;
      pointers.delete(event.pointerId);
      starts.delete(event.pointerId);
      if (event.type === 'pointerup' && pointers.size === 0 && !moved) {
        showMark(event.clientX, event.clientY);
      }
      startGesture();
    };
    holder.addEventListener('pointerup', release);
    holder.addEventListener('pointercancel', release);

    // The mark nearest a tap, within reach, and its label: the figure sets each point's label
    // nearer its mark than any other, or joins it to its mark by a leader, or (where it found no
    // room) keeps it hidden at its mark.
    function showMark(clientX, clientY) {
      const centreOf = (element) => {
        const r = element.getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
      };
      const marks = [...svg.querySelectorAll('.world circle, .world ellipse')].map((mark) => ({ mark, ...centreOf(mark) }));
      let best = null;
      for (const m of marks) {
        const d = Math.hypot(m.x - clientX, m.y - clientY);
        if (d <= kReach && (!best || d < best.d)) best = { ...m, d };
      }
      if (!best) {
        tip.hidden = true;
        return;
      }
      const { x: cx, y: cy } = best;
      // A point of the picture's own pixels on the screen.
      const screen = svg.getScreenCTM();
      const onScreen = (x, y) => new DOMPoint(Number(x), Number(y)).matrixTransform(screen);
      const pixel = screen.a;  // screen pixels to a pixel of the picture
      let label = null;
      for (const hidden of svg.querySelectorAll('.labels text.label[display="none"]')) {
        const p = onScreen(hidden.getAttribute('x'), hidden.getAttribute('y'));
        if (Math.hypot(p.x - cx, p.y - cy) < 1.5 * pixel) label = { text: hidden.textContent, d: 0 };
      }
      const distance = (r, x, y) => Math.hypot(Math.max(r.left - x, 0, x - r.right), Math.max(r.top - y, 0, y - r.bottom));
      for (const candidate of label ? [] : svg.querySelectorAll('.labels text.label:not([display="none"])')) {
        const r = candidate.getBoundingClientRect();
        const d = distance(r, cx, cy);
        const leader = candidate.previousElementSibling;
        let mine;
        if (leader && leader.matches('line.leader')) {
          // A callout: the leader starts just off its mark.
          const start = onScreen(leader.getAttribute('x1'), leader.getAttribute('y1'));
          mine = marks.every((m) => m.mark === best.mark ||
            Math.hypot(start.x - cx, start.y - cy) <= Math.hypot(start.x - m.x, start.y - m.y));
        } else {
          mine = marks.every((m) => m.mark === best.mark || Math.hypot(m.x - cx, m.y - cy) < pixel ||
            d <= distance(r, m.x, m.y) + 0.5 * pixel);
        }
        if (mine && (!label || d < label.d)) label = { text: candidate.textContent, d };
      }
      // The world's coordinates of the mark, as the figure wrote them (the entered ones).
      const at = worldOf(best.mark);
      // A label with decimals already says where the mark is; an exact one gets them beside it.
      const kind = kMarkKinds[best.mark.getAttribute('class')];
      const parts = [kind ? text(kind) : '', label ? label.text : ''];
      if (at && !(label && label.text.includes('≈'))) parts.push(`≈ (${at.x}; ${at.y})`);
      tip.textContent = parts.filter((part) => part !== '').join(' ');
      tip.hidden = false;
      // Above the mark, or below it at the top; inside the figure's width either way.
      const frame = tip.offsetParent ? tip.offsetParent.getBoundingClientRect() : holder.getBoundingClientRect();
      const left = Math.min(cx - frame.left - tip.offsetWidth / 2, frame.width - tip.offsetWidth - 4);
      tip.style.left = `${Math.round(Math.max(4, left))}px`;
      const above = cy - frame.top - tip.offsetHeight - 12;
      tip.style.top = `${Math.round(above >= 0 ? above : cy - frame.top + 12)}px`;
    }
    // The mark's centre in the world's x and y (the world group's transform maps the world to
    // the picture; a mark may sit in a group of its own inside it), to four significant digits.
    function worldOf(mark) {
      const world = svg.querySelector('.world');
      if (!world || !mark.getCTM || !world.getCTM) return null;
      const cx = Number(mark.getAttribute('cx'));
      const cy = Number(mark.getAttribute('cy'));
      const toScreen = mark.getCTM();
      const worldToScreen = world.getCTM();
      const point = new DOMPoint(cx, cy).matrixTransform(toScreen)
        .matrixTransform(worldToScreen.inverse());
      const round = (v) => String(Number(v.toPrecision(4))).replace('-', '−');
      return { x: round(point.x), y: round(point.y) };
    }

    return {
      whole,
      // A new picture in the holder: the view goes back to the whole of it.
      show(element) {
        svg = element;
        tip.hidden = true;
        pointers.clear();
        starts.clear();
        gesture = null;
        if (!svg) return;
        const v = svg.viewBox.baseVal;
        home = v && v.width > 0 ? { x: v.x, y: v.y, w: v.width, h: v.height }
          : { x: 0, y: 0, w: Number(svg.getAttribute('width')), h: Number(svg.getAttribute('height')) };
        box = { ...home };
        apply();
      },
    };
  }

  return { attach };
})();
