// The page around the WebAssembly build of conic: the terminal (xterm.js) is the program's
// console and the canvas its graphics screen. The program calls the functions of `conicPage`
// (src/platform/web) and waits, suspended, on the promises that readLine, waitKey and
// graphWaitKey return.
'use strict';

(() => {
  const kWidth = 640;
  const kHeight = 480;
  const kBarHeight = 48;  // room under the canvas for its bar of buttons

  const textScreen = document.getElementById('text-screen');
  const graphScreen = document.getElementById('graph-screen');
  const canvas = document.getElementById('screen');
  const again = document.getElementById('again');
  const restart = document.getElementById('restart');
  const saveLast = document.getElementById('save-last');
  const statusText = document.getElementById('status');
  const context = canvas.getContext('2d');

  const term = new Terminal({
    cols: 80,
    rows: 36,
    scrollback: 2000,
    cursorBlink: true,
    fontFamily: 'DejaVu Sans Mono, Liberation Mono, monospace',
    fontSize: 16,
    theme: { background: '#000000', foreground: '#aaaaaa' },
  });
  term.open(document.getElementById('terminal'));
  const encoder = new TextEncoder();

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
    } else if (ch === '\t' || ch >= ' ') {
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

  term.onData((data) => {
    if (!graphScreen.hidden) return;  // the graph takes its key from the page (below)
    if (data.startsWith('\x1b')) return;  // cursor and function keys: no line editing of theirs
    for (const ch of data) feed(ch);
  });

  // --- The graphics screen -----------------------------------------------------------------
  let graphWaiter = null;
  let lastImage = null;

  function fitCanvas() {
    const scale = Math.max(1, Math.floor(Math.min((window.innerWidth - 16) / kWidth,
                                                  (window.innerHeight - 16 - kBarHeight) / kHeight)));
    canvas.style.width = `${kWidth * scale}px`;
    canvas.style.height = `${kHeight * scale}px`;
    canvas.dataset.scale = String(scale);
  }
  window.addEventListener('resize', fitCanvas);

  function endGraph() {
    if (!graphWaiter) return;
    const resolve = graphWaiter;
    graphWaiter = null;
    resolve();
  }

  const kModifierKeys = new Set(['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock',
                                 'NumLock', 'ScrollLock', 'Fn', 'OS']);
  document.addEventListener('keydown', (event) => {
    if (graphScreen.hidden || kModifierKeys.has(event.key)) return;
    event.preventDefault();
    event.stopPropagation();
    endGraph();
  }, true);
  canvas.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    endGraph();
  });

  function savePng() {
    if (!lastImage) return;
    // The image at its own 640x480 pixels, whatever the scale on the page.
    const out = document.createElement('canvas');
    out.width = kWidth;
    out.height = kHeight;
    out.getContext('2d').putImageData(lastImage, 0, 0);
    out.toBlob((blob) => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = 'conic.png';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }, 'image/png');
  }
  document.getElementById('save-png').addEventListener('click', savePng);
  saveLast.addEventListener('click', savePng);

  // --- What the program calls --------------------------------------------------------------
  const conicPage = {
    write(bytes) { term.write(bytes); },
    clear() { term.write('\x1b[H\x1b[2J\x1b[3J'); },
    readLine(capacity) {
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
      if (inputEnded) return Promise.resolve(-1);
      return new Promise((resolve) => {
        keyWaiter = resolve;
        feedTypeAhead();
      });
    },
    graphOpen() {
      context.fillStyle = '#000';
      context.fillRect(0, 0, kWidth, kHeight);
      textScreen.hidden = true;
      graphScreen.hidden = false;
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
      return new Promise((resolve) => { graphWaiter = resolve; });
    },
    graphClose() {
      graphWaiter = null;
      graphScreen.hidden = true;
      textScreen.hidden = false;
      term.focus();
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
    term.focus();
    const status = await program.ccall('conic_run', 'number', [], [], { async: true });
    conicPage.graphClose();
    statusText.textContent = `Код завершения: ${status}.`;
    saveLast.hidden = !lastImage;
    again.hidden = false;
    document.body.dataset.exitStatus = String(status);
    restart.focus();
  }
  restart.addEventListener('click', () => { run(); });

  // For the page's tests and for anyone curious in the browser console.
  window.conic = {
    terminal: term,
    terminalText() {
      const buffer = term.buffer.active;
      const lines = [];
      // What the screen shows: wrapped rows joined, blanks at the ends of lines dropped (an
      // erased character leaves a blank cell behind, as on any terminal).
      for (let i = 0; i < buffer.length; ++i) {
        const row = buffer.getLine(i);
        const text = row.translateToString(true);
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

  createConic({ conicPage }).then((module) => {
    program = module;
    document.body.dataset.ready = 'true';
    run();
  });
})();
