// The classic view: the terminal (xterm.js) is the program's console and the canvas its
// graphics screen. The program calls the functions of `conicPage` (src/platform/web) and waits,
// suspended, on the promises that readLine, waitKey and graphWaitKey return.
'use strict';

(() => {
  const kWidth = 640;
  const kHeight = 480;
  const kColumns = 80;      // the dialogue's widest line
  const kLargestFont = 16;
  const kSmallestFont = 12; // below this a phone's text is too small to read; lines wrap instead
  const kFewestRows = 8;
  const kTapSlop = 10;      // CSS pixels a finger may move and still tap

  const site = window.conicSite;
  const textScreen = document.getElementById('text-screen');
  const graphScreen = document.getElementById('graph-screen');
  const terminalBox = document.getElementById('terminal');
  const canvas = document.getElementById('screen');
  const again = document.getElementById('again');
  const restart = document.getElementById('restart');
  const saveLast = document.getElementById('save-last');
  const statusText = document.getElementById('status');
  const context = canvas.getContext('2d');
  const encoder = new TextEncoder();
  const log = document.getElementById('terminal-log');

  let term = null;
  let fit = null;

  // --- Fitting the screen --------------------------------------------------------------------
  // The terminal fills the width and the height left under the heading. It keeps 80 columns
  // with the largest font that allows them; where even the smallest font cannot, it has as many
  // columns as fit and the long lines wrap. The font is chosen from a measured character before
  // the terminal is made, since every change of xterm's font costs a new measure and render.
  const kFontFamily = 'DejaVu Sans Mono, Liberation Mono, monospace';
  let characterWidth = 0;  // of one cell at a font size of 1px

  // The room of the bar at the end of a run, with both its buttons, is kept under the terminal
  // all the time: were the rows to shrink when it comes, the report's last lines (the kind and
  // the canonical equation) would go out of sight.
  function barRoom() {
    const wasHidden = again.hidden;
    const saveWasHidden = saveLast.hidden;
    const said = statusText.textContent;
    again.style.visibility = 'hidden';
    again.hidden = false;
    saveLast.hidden = false;
    statusText.textContent = site.text('runEnded');
    const height = again.offsetHeight;
    statusText.textContent = said;
    again.hidden = wasHidden;
    saveLast.hidden = saveWasHidden;
    again.style.visibility = '';
    return height + 16;
  }

  function terminalRoom() {
    const room = barRoom();
    const top = terminalBox.getBoundingClientRect().top;
    terminalBox.style.height = `${Math.max(160, window.innerHeight - top - room)}px`;
    // Room for xterm's scroll bar beside the columns.
    return terminalBox.clientWidth - 16;
  }

  function fontSizeFor(width) {
    if (!characterWidth) {
      const probe = document.createElement('canvas').getContext('2d');
      probe.font = `100px ${kFontFamily}`;
      characterWidth = probe.measureText('W'.repeat(10)).width / 1000;
    }
    const size = Math.floor(width / (kColumns * characterWidth));
    return Math.max(kSmallestFont, Math.min(kLargestFont, size));
  }

  function fitTerminal() {
    if (!term || textScreen.hidden || terminalBox.offsetParent === null) return;
    const size = fontSizeFor(terminalRoom());
    if (term.options.fontSize !== size) term.options.fontSize = size;
    const proposed = fit.proposeDimensions();
    if (!proposed) return;
    const cols = Math.max(20, Math.min(kColumns, proposed.cols));
    const rows = Math.max(kFewestRows, proposed.rows);
    if (cols === term.cols && rows === term.rows) return;
    // Fewer rows keep the top in sight; the end is what matters, so a terminal that showed its
    // last line still does.
    const buffer = term.buffer.active;
    const atEnd = buffer.viewportY >= buffer.baseY;
    term.resize(cols, rows);
    if (atEnd) scrollToEnd();
  }

  // xterm's scroll area keeps its old height for a while after a resize and puts the old
  // position back, so the bar's room is kept from the start (barRoom) and this is seldom needed.
  function scrollToEnd() {
    term.scrollToBottom();
  }

  // The canvas is scaled by a whole number, without smoothing, where at least 1x fits; on a
  // smaller screen it is shrunk smoothly to the room there is. Its bar of buttons stays visible.
  function fitCanvas() {
    if (graphScreen.hidden) return;
    const bar = graphScreen.querySelector('.bar');
    const roomWidth = graphScreen.clientWidth;
    const roomHeight = window.innerHeight - graphScreen.getBoundingClientRect().top -
                       bar.offsetHeight - 16;
    const fits = Math.min(roomWidth / kWidth, roomHeight / kHeight);
    const scale = fits >= 1 ? Math.floor(fits) : Math.max(0.25, fits);
    canvas.style.width = `${kWidth * scale}px`;
    canvas.style.height = `${kHeight * scale}px`;
    canvas.classList.toggle('smooth', scale < 1);
    canvas.dataset.scale = String(scale);
  }

  window.addEventListener('resize', () => {
    fitTerminal();
    fitCanvas();
  });

  // --- The line discipline of the terminal -------------------------------------------------
  // While the program reads a number, typed characters are echoed and collected into a line,
  // Backspace erases the last one, Enter hands the line over. While it waits for a key, the
  // next character is taken without echo. Characters typed while it does neither wait here.
  const typeAhead = [];
  let editedLine = [];
  let lineWaiter = null;  // resolve of readLine
  let keyWaiter = null;   // resolve of waitKey
  let lineRest = null;    // the part of a long line the program has not taken yet
  let inputEnded = false;

  function deliverLine(bytes) {
    const resolve = lineWaiter;
    lineWaiter = null;
    resolve(bytes);
  }

  function takeChunk(bytes, capacity) {
    if (bytes.length > capacity) {
      lineRest = bytes.subarray(capacity);
      return bytes.slice(0, capacity);
    }
    return bytes;
  }

  function editLine(ch) {
    if (ch === '\r' || ch === '\n') {
      term.write('\r\n');
      const bytes = encoder.encode(editedLine.join('') + '\n');
      editedLine = [];
      deliverLine(takeChunk(bytes, lineWaiter.capacity));
    } else if (ch === '\x7f' || ch === '\b') {
      if (editedLine.length > 0) {
        editedLine.pop();
        term.write('\b \b');
      }
    } else if (ch === '\x15') {  // Ctrl-U: the whole line
      term.write('\b \b'.repeat(editedLine.length));
      editedLine = [];
    } else if (ch === '\x04') {  // Ctrl-D on an empty line ends the input, as on a terminal
      if (editedLine.length === 0) {
        inputEnded = true;
        deliverLine(null);
      }
    } else if (ch >= ' ') {
      editedLine.push(ch);
      term.write(ch);
    }
  }

  function feed(ch) {
    if (keyWaiter) {
      const resolve = keyWaiter;
      keyWaiter = null;
      resolve(ch === '\x04' ? -1 : encoder.encode(ch)[0]);
    } else if (lineWaiter) {
      editLine(ch);
    } else {
      typeAhead.push(ch);
    }
  }

  function feedTypeAhead() {
    while (typeAhead.length > 0 && (lineWaiter || keyWaiter)) feed(typeAhead.shift());
  }

  // --- What a screen reader hears ------------------------------------------------------------
  // The terminal's canvas says nothing to a screen reader, so each line the program finishes is
  // copied, without its control sequences, into a polite live region beside it; a prompt is
  // copied when the program waits behind it. The region keeps the current run, the report too.
  const kLoggedLines = 400;
  let logDecoder = new TextDecoder();
  let logPending = '';

  function logLine(line) {
    const plain = line.replace(/\x1b\[[0-9;?]*[A-Za-z]/g, '').replace(/[\x00-\x08\x0b-\x1f]/g, '')
      .trimEnd();
    if (plain === '') return;
    const row = document.createElement('p');
    row.textContent = plain;
    log.appendChild(row);
    while (log.childElementCount > kLoggedLines) log.firstElementChild.remove();
  }

  function logWrite(bytes) {
    logPending += typeof bytes === 'string' ? bytes : logDecoder.decode(bytes, { stream: true });
    const lines = logPending.split('\n');
    logPending = lines.pop();
    for (const line of lines) logLine(line);
  }

  function logFlush() {
    logLine(logPending);
    logPending = '';
  }

  function logClear() {
    logDecoder = new TextDecoder();
    logPending = '';
    log.textContent = '';
  }

  // --- Where the focus goes ------------------------------------------------------------------
  // After the graph the terminal takes the focus back only when the program waits for input
  // again; when the run ends instead, the focus goes to "New equation".
  let focusOnWait = false;
  function waiting() {
    if (focusOnWait) {
      focusOnWait = false;
      term.focus();
    }
  }

  // Escape leaves the terminal for its view's tab, or for "New equation" when a run has ended.
  function leaveTerminal() {
    (again.hidden ? document.getElementById('tab-terminal') : restart).focus();
  }

  // --- The graphics screen -----------------------------------------------------------------
  let graphWaiter = null;
  let lastImage = null;
  let title = '';  // the graph's title: the equation as entered

  function endGraph() {
    if (!graphWaiter) return;
    const resolve = graphWaiter;
    graphWaiter = null;
    resolve();
  }

  // Keys that belong to the browser or the desktop, not to the graph: with Ctrl, Alt or Meta
  // (zoom, copy, tab switching), the function keys (F11 full screen) and PrintScreen. They keep
  // their default action, as does Tab, which moves to the graph's buttons; Enter and Space on a
  // button press it. A lone modifier is no key either, as in the native window.
  const kModifierKeys = new Set(['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock',
                                 'NumLock', 'ScrollLock', 'Fn', 'FnLock', 'OS', 'Super', 'Hyper']);
  function isBrowserKey(event) {
    return event.ctrlKey || event.altKey || event.metaKey || /^F\d+$/.test(event.key) ||
           event.key === 'PrintScreen' || event.key === 'Tab' ||
           ((event.key === 'Enter' || event.key === ' ') &&
            document.activeElement instanceof HTMLButtonElement);
  }
  document.addEventListener('keydown', (event) => {
    if (graphScreen.hidden || kModifierKeys.has(event.key) || isBrowserKey(event)) return;
    event.preventDefault();
    event.stopPropagation();
    endGraph();
  }, true);

  // A tap or a click closes the graph; a swipe, a pinch or a long drag does not (a gesture with
  // two fingers, or one that moved, or one the browser took over for scrolling or zooming).
  const pointers = new Map();
  let gesture = false;
  canvas.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'mouse' && event.button !== 0) return;
    pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (pointers.size > 1) gesture = true;
  });
  canvas.addEventListener('pointermove', (event) => {
    const start = pointers.get(event.pointerId);
    if (start && Math.hypot(event.clientX - start.x, event.clientY - start.y) > kTapSlop) {
      gesture = true;
    }
  });
  function pointerGone(event, tapped) {
    if (!pointers.has(event.pointerId)) return;
    pointers.delete(event.pointerId);
    if (!tapped) gesture = true;
    if (pointers.size > 0) return;
    const wasTap = !gesture;
    gesture = false;
    if (wasTap && graphWaiter) {
      if (event.pointerType !== 'mouse') tapEnded = performance.now();
      endGraph();
    }
  }
  canvas.addEventListener('pointerup', (event) => pointerGone(event, true));
  canvas.addEventListener('pointercancel', (event) => pointerGone(event, false));
  // The tap that closed the graph must not go on to the screen under it: the mouse events a
  // browser makes of a touch would focus the terminal (and open a phone's keyboard) or press
  // "New equation". Cancelling the touch's end stops them; where a browser makes them anyway,
  // those that follow at once are dropped, until the next touch begins.
  let tapEnded = -Infinity;
  const kTapEcho = 700;  // ms
  document.addEventListener('pointerdown', () => { tapEnded = -Infinity; }, true);
  canvas.addEventListener('touchend', (event) => {
    if (performance.now() - tapEnded < kTapEcho) event.preventDefault();
  }, { passive: false });
  for (const type of ['mousedown', 'mouseup', 'click']) {
    textScreen.addEventListener(type, (event) => {
      if (performance.now() - tapEnded < kTapEcho) {
        event.preventDefault();
        event.stopPropagation();
      }
    }, true);
  }

  // The file name from the graph's title, "conic: 5x² + 8xy + 5y² − 9 = 0", in plain ASCII:
  // 5x^2+8xy+5y^2-9=0.png.
  function fileName(title) {
    const equation = title.replace(/^conic:\s*/, '').replace(/²/g, '^2').replace(/\u2212/g, '-');
    return window.conicSave.fileName(equation, 'png');
  }

  function savePng() {
    if (!lastImage) return;
    // The image at its own 640x480 pixels, whatever the scale on the page.
    const out = document.createElement('canvas');
    out.width = kWidth;
    out.height = kHeight;
    out.getContext('2d').putImageData(lastImage, 0, 0);
    out.toBlob((blob) => window.conicSave.download(blob, fileName(title)), 'image/png');
  }
  document.getElementById('save-png').addEventListener('click', savePng);
  saveLast.addEventListener('click', savePng);

  // --- What the program calls --------------------------------------------------------------
  let firstPromptSeen = false;
  const conicPage = {
    write(bytes) {
      term.write(bytes);
      logWrite(bytes);
    },
    clear() {
      term.write('\x1b[H\x1b[2J\x1b[3J');
      logClear();
    },
    readLine(capacity) {
      logFlush();
      waiting();
      if (!firstPromptSeen) {
        firstPromptSeen = true;
        // The prompt is written; it is on the screen once the terminal has rendered it.
        term.write('', () => requestAnimationFrame(() => site.mark('firstPrompt')));
      }
      if (lineRest) {
        const rest = lineRest;
        lineRest = null;
        return Promise.resolve(takeChunk(rest, capacity));
      }
      if (inputEnded) return Promise.resolve(null);
      return new Promise((resolve) => {
        lineWaiter = resolve;
        lineWaiter.capacity = capacity;
        feedTypeAhead();
      });
    },
    waitKey() {
      logFlush();
      waiting();
      if (inputEnded) return Promise.resolve(-1);
      return new Promise((resolve) => {
        keyWaiter = resolve;
        feedTypeAhead();
      });
    },
    graphTitle(text) { title = text; },
    graphOpen() {
      context.fillStyle = '#000';
      context.fillRect(0, 0, kWidth, kHeight);
      textScreen.hidden = true;
      graphScreen.hidden = false;
      document.body.dataset.graph = 'true';
      fitCanvas();
      term.blur();
      graphScreen.focus();
    },
    graphPaint(pixels, width, height, palette) {
      const image = context.createImageData(width, height);
      for (let i = 0; i < width * height; ++i) {
        const c = pixels[i] & 15;
        image.data[4 * i] = palette[3 * c];
        image.data[4 * i + 1] = palette[3 * c + 1];
        image.data[4 * i + 2] = palette[3 * c + 2];
        image.data[4 * i + 3] = 255;
      }
      context.putImageData(image, 0, 0);
      lastImage = image;
    },
    graphWaitKey() {
      pointers.clear();
      gesture = false;
      return new Promise((resolve) => { graphWaiter = resolve; });
    },
    graphClose() {
      graphWaiter = null;
      graphScreen.hidden = true;
      textScreen.hidden = false;
      delete document.body.dataset.graph;
      fitTerminal();
      focusOnWait = true;
    },
  };

  // --- One run per equation ----------------------------------------------------------------
  let program = null;

  async function run() {
    again.hidden = true;
    typeAhead.length = 0;
    editedLine = [];
    lineRest = null;
    inputEnded = false;
    lastImage = null;
    title = '';
    logClear();
    fitTerminal();
    term.focus();
    const status = await program.ccall('conic_run', 'number', [], [], { async: true });
    conicPage.graphClose();
    focusOnWait = false;
    logFlush();
    // The terminal shows how the run ended (the report or the error line); the bar says only
    // that it did, and offers the next equation.
    statusText.textContent = site.text('runEnded');
    saveLast.hidden = !lastImage;
    again.hidden = false;
    fitTerminal();
    // The rows shrank for the bar: the report's last lines (the kind, the canonical equation)
    // stay in sight.
    scrollToEnd();
    document.body.dataset.exitStatus = String(status);
    restart.focus();
  }
  restart.addEventListener('click', () => { run(); });
  // xterm.js names its input in English; the page names it in its own language.
  // Its description says how to leave it.
  function labelInput() {
    if (!term || !term.textarea) return;
    term.textarea.setAttribute('aria-label', site.text('terminalInput'));
    term.textarea.setAttribute('aria-describedby', 'terminal-keys');
  }
  site.onLanguage(() => {
    if (!again.hidden) statusText.textContent = site.text('runEnded');
    labelInput();
  });

  function createTerminal() {
    const size = fontSizeFor(terminalRoom());
    term = new Terminal({
      cols: Math.max(20, Math.min(kColumns, Math.floor(terminalRoom() / (size * characterWidth)))),
      rows: Math.max(kFewestRows, Math.floor(terminalBox.clientHeight / (size * 1.2))),
      scrollback: 2000,
      cursorBlink: true,
      fontFamily: kFontFamily,
      fontSize: size,
      theme: { background: '#000000', foreground: '#aaaaaa' },
    });
    fit = new FitAddon.FitAddon();
    term.loadAddon(fit);
    term.open(terminalBox);
    // Tab and Shift+Tab move the focus on, as everywhere on the page, and Escape leaves too: the
    // program's answers take no tab, so none of them reaches it.
    term.attachCustomKeyEventHandler((event) => {
      if (event.key === 'Tab') return false;
      if (event.key === 'Escape') {
        if (event.type === 'keydown') {
          event.preventDefault();
          leaveTerminal();
        }
        return false;
      }
      return true;
    });
    term.onData((data) => {
      if (!graphScreen.hidden) return;  // the graph takes its key from the page (above)
      if (data.startsWith('\x1b')) return;  // cursor and function keys: no line editing of theirs
      for (const ch of data) feed(ch);
    });
    labelInput();
    fitTerminal();
  }

  // The terminal and its run start when the view is first shown (a link to a solution opens
  // without them).
  let started = false;
  // The skip link goes to the terminal, or to the graph while it is shown.
  site.onSkip('terminal', () => {
    if (!graphScreen.hidden) graphScreen.focus();
    else if (term) term.focus();
    else return false;
    return true;
  });

  site.onView('terminal', () => {
    if (started) {
      if (graphScreen.hidden) {
        fitTerminal();
        term.focus();
      } else {
        fitCanvas();
      }
      return;
    }
    started = true;
    window.conicTerminalScripts().then(() => {
      createTerminal();
      site.mark('terminal');
      return site.program();
    }).then((module) => {
      site.mark('program');
      program = module;
      program.conicPage = conicPage;
      document.body.dataset.ready = 'true';
      run();
    });
  });

  // For the page's tests and for anyone curious in the browser console.
  window.conic = {
    get terminal() { return term; },
    terminalText() {
      if (!term) return '';
      const buffer = term.buffer.active;
      const lines = [];
      // What the screen shows: wrapped rows joined, blanks at the ends of lines dropped (an
      // erased character leaves a blank cell behind, as on any terminal). A row that wraps on
      // keeps its blanks: they are the spaces of the line.
      for (let i = 0; i < buffer.length; ++i) {
        const row = buffer.getLine(i);
        const next = buffer.getLine(i + 1);
        const text = row.translateToString(!(next && next.isWrapped));
        if (row.isWrapped && lines.length > 0) lines[lines.length - 1] += text;
        else lines.push(text);
      }
      for (let i = 0; i < lines.length; ++i) lines[i] = lines[i].replace(/\s+$/, '');
      while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
      return lines.join('\n');
    },
    canvasPixels() {
      return Array.from(context.getImageData(0, 0, kWidth, kHeight).data);
    },
  };
})();
