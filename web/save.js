// What the views hand to the user: a file to save and a text to copy. One rule names every
// saved file, one link saves it, one call copies, whichever view asks.
'use strict';

(() => {
  // A file name from a text (what the user typed, the graph's title, a sheet's options): no
  // blanks, and only characters that every file system takes; "conic" when nothing is left.
  function fileName(text, extension) {
    const stem = text.replace(/\s+/g, '').replace(/[^0-9A-Za-z^+\-=.,()*]/g, '_').slice(0, 80);
    return `${stem || 'conic'}.${extension}`;
  }

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // Copies the text; true when the browser let it, false when it gave no access to the clipboard.
  async function copy(text) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch (error) {
      return false;
    }
  }

  window.conicSave = { fileName, download, copy };
})();
