// The test driver's side in the page: what the DOM back end shows and tells of a part, read from
// the elements themselves (computed style, layout, ARIA), and the error boxes as they come up.
// Input is not made here: the runner sends it through the browser (run_in_browser.mjs).
// Emscripten's JavaScript optimiser takes no object spread, `??` or `?.`.
var IktDriver = (() => {
  const Kind = { Form: 0, Panel: 1, Memo: 2, Label: 3, Button: 4, CheckBox: 5, RadioButton: 6 };
  // Fields are sent to the program joined by this character, which no text of the tests holds.
  const Separator = '\x1f';
  // What the runner passes of its environment (a random run's seed and length) is the program's.
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(() => {
    if (typeof ENV !== 'undefined') Object.assign(ENV, Module['iktEnvironment'] || {});
  });
  const boxes = [];

  function rgb(css) {
    const parts = css.match(/[\d.]+/g);
    if (!parts || (parts.length > 3 && Number(parts[3]) === 0)) return -1;
    return (Number(parts[0]) << 16) | (Number(parts[1]) << 8) | Number(parts[2]);
  }
  // The colour drawn behind an element: its own background, or the first one beneath it.
  function background(element) {
    for (let at = element; at && at.nodeType === 1; at = at.parentElement) {
      const found = rgb(getComputedStyle(at).backgroundColor);
      if (found >= 0) return found;
    }
    return 0xffffff;
  }
  function textOf(part) {
    switch (part.kind) {
      case Kind.Form:
        return part.caption.textContent;
      case Kind.Memo:
        return part.element.value;
      case Kind.CheckBox:
      case Kind.RadioButton:
        return part.element.lastChild.textContent;
      default:
        return part.element.textContent;
    }
  }
  // A form whose frame is outside the open modal dialog takes no input while it is open.
  function blocked(form) {
    const modal = document.querySelector('dialog:modal');
    return form.frame.inert || (modal !== null && !modal.contains(form.frame));
  }

  // Layout pixels: the page's, divided by the scale its form is drawn at.
  function scaleOf(part) {
    let form = part;
    while (form.kind !== Kind.Form) form = IktDom.part(form.parent);
    return form.frame.getBoundingClientRect().width / form.frame.offsetWidth || 1;
  }
  function bounds(part) {
    const scale = scaleOf(part);
    if (part.kind === Kind.Form) {
      const outer = part.frame.getBoundingClientRect();
      return [outer.left, outer.top, part.element.offsetWidth, part.element.offsetHeight].map(Math.round);
    }
    // The layout's own offsets, unscaled; a hidden element has only those it is given.
    const element = part.element;
    if (getComputedStyle(element).display === 'none') {
      const style = element.style;
      return [style.left, style.top, style.width, style.height].map((px) => Math.round(parseFloat(px) || 0));
    }
    const holder = IktDom.part(part.parent).element;
    const shift = element.offsetParent === holder ? [0, 0] : [element.offsetParent.offsetLeft, element.offsetParent.offsetTop];
    return [element.offsetLeft + shift[0], element.offsetTop + shift[1], element.offsetWidth, element.offsetHeight];
  }

  // ARIA's roles, explicit or implied by the element, as the driver's names.
  function roleOf(part) {
    if (part.kind === Kind.Form) return part.dialog && part.dialog.open ? 'dialog' : 'window';
    const element = part.input || part.element;
    const explicit = element.getAttribute('role');
    if (explicit === 'radiogroup' || part.kind === Kind.Panel) return 'grouping';
    const implied = { TEXTAREA: 'text', SPAN: 'label', BUTTON: 'push button' };
    if (element.type === 'checkbox') return 'check box';
    if (element.type === 'radio') return 'radio button';
    return implied[element.tagName] || `element ${element.tagName}`;
  }
  function nameOf(part) {
    const element = part.kind === Kind.Form ? part.dialog || part.frame : part.input || part.element;
    if (element.hasAttribute('aria-label')) return element.getAttribute('aria-label');
    const by = element.getAttribute('aria-labelledby');
    if (by) return by.split(' ').map((id) => document.getElementById(id).textContent).join(' ');
    if (part.kind === Kind.Panel || part.kind === Kind.Memo) return '';
    return textOf(part);
  }

  return {
    // Joined: text, left, top, width, height, background, foreground, visible, enabled,
    // checked, focused, font pixels, bold, tab stop.
    look(id) {
      const part = IktDom.part(id);
      const element = part.element;
      const style = getComputedStyle(element);
      const input = part.input;
      const visible =
        part.kind === Kind.Form
          ? part.shown && !part.frame.hidden
          : style.display !== 'none' && style.visibility !== 'hidden';
      const enabled = part.kind === Kind.Form ? !blocked(part) : input ? !input.disabled : !element.classList.contains('ikt-disabled');
      const checkable = part.kind === Kind.CheckBox || part.kind === Kind.RadioButton;
      const fields = [textOf(part)].concat(bounds(part), [
        background(element),
        rgb(style.color),
        visible ? 1 : 0,
        enabled ? 1 : 0,
        checkable && input.checked ? 1 : 0,
        document.activeElement === (input || element) ? 1 : 0,
        Math.round(parseFloat(style.fontSize)),
        Number(style.fontWeight) >= 600 ? 1 : 0,
        input && input.tabIndex >= 0 ? 1 : 0,
      ]);
      return fields.join(Separator);
    },
    // Joined: role, name, description, checked, group, position, size, value, modal.
    told(id) {
      const part = IktDom.part(id);
      const element = part.kind === Kind.Form ? part.dialog || part.frame : part.input || part.element;
      const role = roleOf(part);
      const radio = role === 'radio button';
      const group = radio ? part.element.closest('[role=radiogroup]') : null;
      const number = (name) => (radio && element.getAttribute(name)) || '0';
      return [
        role,
        nameOf(part),
        element.getAttribute('aria-description') || '',
        (role === 'check box' || radio) && element.checked ? 1 : 0,
        group ? group.getAttribute('aria-label') || '' : '',
        number('aria-posinset'),
        number('aria-setsize'),
        role === 'text' ? element.value : '',
        part.dialog && part.dialog.matches(':modal') ? 1 : 0,
      ].join(Separator);
    },
    // What the live region says now, without the no-break space that makes a repeat new.
    announced() {
      const live = document.querySelector('.ikt-live');
      return live ? live.textContent.replace(/\u00a0$/, '') : '';
    },
    // The part at a point of the form's client area, as the browser finds it; 0 for none.
    at(id, x, y) {
      const form = IktDom.part(id);
      const client = form.element.getBoundingClientRect();
      const scale = scaleOf(form);
      const hit = document.elementFromPoint(client.left + x * scale, client.top + y * scale);
      const found = IktDom.idOf(hit);
      return found === id ? 0 : found;
    },
    owner: (id) => IktDom.part(id).owner || 0,
    // A point of the part, relative to its top-left corner, in the page's pixels.
    point(id, x, y) {
      const part = IktDom.part(id);
      const element = part.kind === Kind.Form ? part.element : part.element;
      const own = element.getBoundingClientRect();
      const scale = scaleOf(part);
      return `${own.left + x * scale} ${own.top + y * scale}`;
    },
    // The form's close box, where it has one shown: its centre in the page's pixels, or ''.
    closeBox(id) {
      const close = IktDom.part(id).close;
      if (close.hidden) return '';
      const box = close.getBoundingClientRect();
      return `${box.left + box.width / 2} ${box.top + box.height / 2}`;
    },

    // Error boxes are read as each comes up and answered with a click on OK.
    watchErrorBoxes() {
      boxes.length = 0;
      if (IktDriver.watching) return;
      IktDriver.watching = new MutationObserver((changes) => {
        for (const change of changes) {
          for (const added of change.addedNodes) {
            if (!added.classList || !added.classList.contains('ikt-error')) continue;
            boxes.push([
              added.querySelector('#ikt-error-title').textContent,
              added.querySelector('#ikt-error-text').textContent,
              added.querySelector('.ikt-stop') ? 1 : 0,
            ].join(Separator));
            const ok = added.querySelector('.ikt-ok').getBoundingClientRect();
            window.iktInput(`click ${ok.left + ok.width / 2} ${ok.top + ok.height / 2}`);
          }
        }
      });
      IktDriver.watching.observe(document.body, { childList: true });
    },
    errorBox: (index) => boxes[index],
    errorBoxCount: () => boxes.length,
  };
})();
