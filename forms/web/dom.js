// The DOM side of the form layer's web back end, linked into the program before its own code.
// Each control is an element of the browser's own kind, found by a number; what the user does is
// put on a queue, which the program's loop takes in order, as a Windows program takes its
// messages. Nothing here runs the program's handlers: listeners only queue.
var IktDom = (() => {
  // What the queue carries: [target, type, key], the types as forms/web/native.h numbers them.
  const Type = { Clicked: 0, Key: 1, Focus: 2, Close: 3, Activated: 4, Tick: 5 };
  const Keys = { Tab: 0, BackTab: 1, ArrowUp: 2, ArrowDown: 3, ArrowLeft: 4, ArrowRight: 5, Enter: 6 };
  const Kind = { Form: 0, Panel: 1, Memo: 2, Label: 3, Button: 4, CheckBox: 5, RadioButton: 6 };
  const DesignWidth = 853;
  const DesignHeight = 541;

  const parts = new Map();
  const timers = new Map();
  const queue = [];
  let wake = null;
  let nextId = 1;
  let activeForm = 0;
  let stage = null;
  let live = null;

  function post(target, type, key = 0) {
    queue.push([target, type, key]);
    // The loop goes on in a task of its own, once the browser has finished with the event:
    // a check set while a click is still being dispatched would be taken back with the click.
    if (wake) {
      const resume = wake;
      wake = null;
      setTimeout(resume, 0);
    }
  }
  // Drops what was queued for a target that is gone or changed, so that nothing stale arrives.
  function drop(target, type) {
    for (let i = queue.length - 1; i >= 0; --i) {
      if (queue[i][0] === target && (type === undefined || queue[i][1] === type)) queue.splice(i, 1);
    }
  }

  function partOf(element) {
    const holder = element && element.closest ? element.closest('[data-ikt-id]') : null;
    return holder ? parts.get(Number(holder.dataset.iktId)) : undefined;
  }
  function formOf(part) {
    while (part && part.kind !== Kind.Form) part = parts.get(part.parent);
    return part;
  }

  // The page: a stage that holds the forms not shown modally, scaled as a whole to fit the
  // browser's window, and a live region for announcements.
  function ensureStage() {
    if (stage) return;
    const main = document.getElementById('kviz') || document.body;
    main.replaceChildren();
    main.removeAttribute('aria-busy');
    stage = document.createElement('div');
    stage.className = 'ikt-stage';
    main.append(stage);
    live = document.createElement('div');
    live.className = 'ikt-live';
    live.setAttribute('aria-live', 'polite');
    live.setAttribute('role', 'status');
    main.append(live);
    addEventListener('resize', fitAll);
  }
  // The screen's room is the visual viewport's at a pinch zoom of 1: a phone's layout viewport
  // may be wider than its screen, and a pinch zoom is the learner's own, kept.
  function room() {
    const view = window.visualViewport;
    return view ? [view.width * view.scale, view.height * view.scale] : [innerWidth, innerHeight];
  }
  // The scale leaves the box its unscaled room in the page; margins give back what it takes
  // off, so that the page is no larger than the window: a phone's browser would otherwise widen
  // its viewport to the unscaled box and show the window's sides off the screen.
  function fit(element, width, height) {
    const [roomWidth, roomHeight] = room();
    const scale = Math.min(1, roomWidth / width, roomHeight / height);
    element.style.transform = scale < 1 ? `scale(${scale})` : '';
    const side = Math.ceil(((1 - scale) * element.offsetWidth) / 2);
    const below = Math.ceil((1 - scale) * element.offsetHeight);
    element.style.margin = scale < 1 ? `0 ${-side}px ${-below}px` : '';
  }
  function fitAll() {
    for (const part of parts.values()) {
      if (part.kind === Kind.Form && part.shown) fitForm(part);
    }
  }
  function fitForm(form) {
    const box = form.frame;
    const width = Math.max(DesignWidth, box.offsetWidth);
    const height = Math.max(DesignHeight, box.offsetHeight);
    fit(box, form.dialog ? box.offsetWidth : width, form.dialog ? box.offsetHeight : height);
  }

  function makeForm(id) {
    ensureStage();
    const frame = document.createElement('section');
    frame.className = 'ikt-form';
    frame.hidden = true;
    const title = document.createElement('div');
    title.className = 'ikt-title';
    const caption = document.createElement('span');
    caption.id = `ikt-caption-${id}`;
    const close = document.createElement('button');
    close.type = 'button';
    close.className = 'ikt-close';
    close.textContent = '×';
    close.setAttribute('aria-label', 'Bezárás');
    close.tabIndex = -1;
    close.addEventListener('click', () => post(id, Type.Close));
    title.append(caption, close);
    const client = document.createElement('div');
    client.className = 'ikt-client';
    client.tabIndex = -1;
    client.dataset.iktId = id;
    frame.append(title, client);
    frame.addEventListener('keydown', (event) => (held.length || keyWaiting() ? hold(event) : onKey(event)));
    frame.addEventListener('keyup', (event) => heldUp(event));
    frame.addEventListener('focusin', () => activate(id));
    return { element: client, frame, caption, close, dialog: null, shown: false };
  }

  function makeControl(kind, id) {
    let element;
    let input = null;
    switch (kind) {
      case Kind.Panel:
        element = document.createElement('div');
        element.className = 'ikt-panel';
        break;
      case Kind.Memo:
        element = document.createElement('textarea');
        element.className = 'ikt-memo';
        element.readOnly = true;
        element.spellcheck = false;
        input = element;
        break;
      case Kind.Label:
        element = document.createElement('span');
        element.className = 'ikt-label';
        break;
      case Kind.Button:
        element = document.createElement('button');
        element.type = 'button';
        element.className = 'ikt-button';
        input = element;
        element.addEventListener('click', () => post(id, Type.Clicked));
        break;
      default: {
        // The whole rectangle is the input's label, so a click anywhere in it works the input.
        element = document.createElement('label');
        element.className = 'ikt-check';
        input = document.createElement('input');
        input.type = kind === Kind.CheckBox ? 'checkbox' : 'radio';
        const text = document.createElement('span');
        element.append(input, text);
        // The form layer sets the check: the browser's own change is taken back.
        input.addEventListener('click', (event) => {
          event.preventDefault();
          post(id, Type.Clicked);
        });
      }
    }
    element.dataset.iktId = id;
    if (input) input.addEventListener('focus', () => post(id, Type.Focus));
    return { element, input };
  }

  // The keys the form layer handles are kept from the browser where it would act on them too:
  // Tab always, the arrows on a radio button, Enter on a push button.
  function onKey(event) {
    const part = partOf(event.target);
    if (!part || event.altKey || event.metaKey) return;
    let key = Keys[event.key];
    if (event.key === 'Tab') key = event.shiftKey ? Keys.BackTab : Keys.Tab;
    if (key === undefined) return;
    // Only a plain Enter presses a push button: the browser's own press on Shift+Enter or
    // Ctrl+Enter is kept back too.
    if (key === Keys.Enter && (event.shiftKey || event.ctrlKey)) {
      if (part.kind === Kind.Button) event.preventDefault();
      return;
    }
    const radio = part.kind === Kind.RadioButton;
    const taken =
      key <= Keys.BackTab || (radio && key < Keys.Enter) || (part.kind === Kind.Button && key === Keys.Enter);
    if (taken) event.preventDefault();
    if (taken || key === Keys.Enter) post(part.id, Type.Key, key);
  }

  // A key that comes while a key before it still waits for the program would be worked by the
  // browser where the focus is now, not where that key moves it (Tab then Space would press
  // nothing). It waits too, and is worked once the program has taken all before it, where the
  // focus is then, as a desktop program takes its keys in order.
  const held = [];
  const heldCodes = new Set();
  const Modifiers = ['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock'];
  function keyWaiting() {
    return queue.some(([, type]) => type === Type.Key);
  }
  function hold(event) {
    if (Modifiers.includes(event.key)) return;
    event.preventDefault();
    heldCodes.add(event.code);
    held.push({
      key: event.key,
      shiftKey: event.shiftKey,
      ctrlKey: event.ctrlKey,
      altKey: event.altKey,
      metaKey: event.metaKey,
    });
  }
  function heldUp(event) {
    if (heldCodes.delete(event.code)) event.preventDefault();
  }
  // What the browser would have done with a held key where the focus is now.
  function work(key) {
    const target = document.activeElement;
    const part = partOf(target);
    if (!part) return;
    if (key.key === ' ' && [Kind.Button, Kind.CheckBox, Kind.RadioButton].includes(part.kind)) {
      if (!target.disabled) post(part.id, Type.Clicked);
    } else if (key.key === 'Escape') {
      const form = formOf(part);
      if (form && form.dialog) post(form.id, Type.Close);
    } else {
      onKey(Object.assign({ target, preventDefault() {} }, key));
    }
  }

  function activate(id) {
    if (activeForm === id) return;
    activeForm = id;
    post(id, Type.Activated);
  }

  // The page hears when a window of the program is up: what waits for the start (the service
  // worker's registration) goes on from there.
  function windowShown() {
    dispatchEvent(new Event('ikt-window-shown'));
  }

  function color(rgb) {
    return rgb < 0 ? '' : `#${rgb.toString(16).padStart(6, '0')}`;
  }

  const api = {
    Type,
    make(kind, parent) {
      const id = nextId++;
      const made = kind === Kind.Form ? makeForm(id) : makeControl(kind, id);
      const part = Object.assign({ id, kind, parent }, made);
      parts.set(id, part);
      if (kind !== Kind.Form) {
        const host = parts.get(parent);
        let into = host.element;
        // A form's radio buttons are one group, in an element of their own that tells it.
        if (kind === Kind.RadioButton) {
          part.input.name = `ikt-group-${parent}`;
          if (host.kind === Kind.Form) {
            if (!host.radios) {
              host.radios = document.createElement('div');
              host.radios.className = 'ikt-radios';
              host.element.append(host.radios);
            }
            into = host.radios;
          }
        }
        into.append(part.element);
      }
      return id;
    },
    destroy(id) {
      const part = parts.get(id);
      if (!part) return;
      parts.delete(id);
      drop(id);
      (part.frame || part.element).remove();
      if (part.dialog) part.dialog.remove();
      if (activeForm === id) activeForm = 0;
    },
    name(id, name) {
      const part = parts.get(id);
      (part.frame || part.element).dataset.name = name;
    },
    bounds(id, left, top, width, height) {
      const part = parts.get(id);
      const style = part.element.style;
      if (part.kind !== Kind.Form) {
        style.left = `${left}px`;
        style.top = `${top}px`;
      }
      style.width = `${width}px`;
      style.height = `${height}px`;
      if (part.shown) fitForm(part);
    },
    font(id, pixels, bold, rgb) {
      const style = parts.get(id).element.style;
      style.fontSize = `${pixels}px`;
      style.fontWeight = bold ? '700' : '400';
      // The bold face of the site's Tahoma is hardly heavier than the regular one at these
      // sizes: its captions are drawn twice, a pixel apart, so that bold shows.
      style.textShadow = bold ? '1px 0 0 currentColor' : '';
      style.color = color(rgb);
    },
    // Tick boxes and radio buttons draw no background of their own colour; a push button is
    // drawn in the face colour the stylesheet gives it.
    color(id, rgb, own) {
      const part = parts.get(id);
      const painted = [Kind.Form, Kind.Panel, Kind.Memo, Kind.Label].includes(part.kind);
      const unpainted = part.kind === Kind.Button ? '' : 'transparent';
      part.element.style.backgroundColor = own && painted ? color(rgb) : unpainted;
    },
    text(id, text) {
      const part = parts.get(id);
      switch (part.kind) {
        case Kind.Form:
          part.caption.textContent = text;
          part.frame.setAttribute('aria-label', text);
          if (part.dialog) part.dialog.setAttribute('aria-label', text);
          break;
        case Kind.Memo:
          part.element.value = text;
          break;
        case Kind.CheckBox:
        case Kind.RadioButton:
          part.element.lastChild.textContent = text;
          break;
        case Kind.Label:
        case Kind.Button:
          part.element.textContent = text;
          break;
        default:
      }
    },
    // A form's showing is show() and hide().
    visible(id, visible) {
      const part = parts.get(id);
      if (part.kind !== Kind.Form) part.element.style.display = visible ? '' : 'none';
    },
    enabled(id, enabled) {
      const part = parts.get(id);
      if (part.kind === Kind.Form) part.frame.inert = !enabled;
      else if (part.input) part.input.disabled = !enabled;
      part.element.classList.toggle('ikt-disabled', !enabled);
      if (part.kind === Kind.Label) part.element.setAttribute('aria-disabled', String(!enabled));
    },
    tabStop(id, stop) {
      const part = parts.get(id);
      if (part.input) part.input.tabIndex = stop ? 0 : -1;
    },
    checked(id, checked) {
      const part = parts.get(id);
      if (part.kind === Kind.CheckBox || part.kind === Kind.RadioButton) part.input.checked = checked;
    },
    // Role: the form layer's AccessibleRole; group: a form's or panel's radio group name.
    accessible(id, role, name, description, group, position, size, modal) {
      const part = parts.get(id);
      const target = part.input || part.element;
      const set = (element, attribute, value) =>
        value ? element.setAttribute(attribute, value) : element.removeAttribute(attribute);
      if (part.kind !== Kind.Form) set(target, 'aria-label', name);
      // A memo without a name of its own is named by its window's title, as the notice's is.
      if (part.kind === Kind.Memo) set(target, 'aria-labelledby', name ? '' : `ikt-caption-${formOf(part).id}`);
      set(target, 'aria-description', description);
      if (part.kind === Kind.RadioButton) {
        set(target, 'aria-posinset', position ? String(position) : '');
        set(target, 'aria-setsize', size ? String(size) : '');
      }
      if (part.kind === Kind.Panel) {
        set(part.element, 'role', group ? 'radiogroup' : '');
        set(part.element, 'aria-label', group);
      }
      if (part.kind === Kind.Form) {
        part.modal = modal;
        if (part.radios) {
          set(part.radios, 'role', group ? 'radiogroup' : '');
          set(part.radios, 'aria-label', group);
        }
        part.group = group;
      }
    },
    // A modal form is a <dialog> shown with showModal(), which keeps every input from the rest
    // of the page; any other form stands on the stage. The main form has no close box: the
    // page is the program. The owner is kept for what the form belongs to.
    show(id, main, owner) {
      const form = parts.get(id);
      form.owner = owner;
      if (form.radios && form.group) {
        form.radios.setAttribute('role', 'radiogroup');
        form.radios.setAttribute('aria-label', form.group);
      }
      form.close.hidden = main;
      form.frame.hidden = false;
      if (form.modal) {
        const dialog = document.createElement('dialog');
        dialog.className = 'ikt-dialog';
        dialog.setAttribute('aria-label', form.caption.textContent);
        dialog.addEventListener('cancel', (event) => {
          event.preventDefault();
          post(id, Type.Close);
        });
        form.frame.removeAttribute('aria-label');
        dialog.append(form.frame);
        document.body.append(dialog);
        form.dialog = dialog;
        dialog.showModal();
      } else {
        form.frame.setAttribute('aria-label', form.caption.textContent);
        stage.append(form.frame);
      }
      form.shown = true;
      fitForm(form);
      activeForm = 0;
      activate(id);
      windowShown();
    },
    hide(id) {
      const form = parts.get(id);
      if (form.dialog) {
        form.dialog.close();
        stage.append(form.frame);
        form.dialog.remove();
        form.dialog = null;
      }
      form.frame.hidden = true;
      form.shown = false;
      form.owner = 0;
      if (activeForm === id) activeForm = 0;
    },
    onScreen: (id) => parts.get(id).shown,
    active: (id) => activeForm === id && parts.get(id).shown,
    activate(id) {
      activeForm = 0;
      activate(id);
    },
    focus(id) {
      const part = parts.get(id);
      (part.input || part.element).focus({ preventScroll: true });
    },
    hasFocus(id) {
      const part = parts.get(id);
      return document.activeElement === (part.input || part.element);
    },
    // A live region is read out when its text changes: the same text twice is made new.
    announce(text) {
      live.textContent = live.textContent === text ? `${text}\u00a0` : text;
    },

    startTimer(id, ms) {
      api.stopTimer(id);
      // A tick waiting already is not queued twice, as while an error box is up.
      const tick = () => queue.some(([t, type]) => t === id && type === Type.Tick) || post(id, Type.Tick);
      timers.set(id, setInterval(tick, Math.max(ms, 1)));
    },
    stopTimer(id) {
      clearInterval(timers.get(id));
      timers.delete(id);
      drop(id, Type.Tick);
    },
    newTimer: () => nextId++,

    // The next event as [target, type, key], or null; next() waits for one.
    take: () => (queue.length ? queue.shift() : null),
    next() {
      while (!queue.length && held.length) work(held.shift());
      if (queue.length) return Promise.resolve();
      return new Promise((resume) => (wake = resume));
    },
    // Lets the browser deliver what is waiting (input, timers), then returns.
    yield: () => new Promise((resume) => setTimeout(resume, 0)),

    // An error box: a modal <dialog> with the stop sign and an OK button, closed by OK, Enter,
    // Space or Escape.
    errorBox(title, text) {
      ensureStage();
      return new Promise((done) => {
        const dialog = document.createElement('dialog');
        dialog.className = 'ikt-error';
        dialog.setAttribute('role', 'alertdialog');
        dialog.setAttribute('aria-labelledby', 'ikt-error-title');
        dialog.setAttribute('aria-describedby', 'ikt-error-text');
        dialog.innerHTML =
          '<div class="ikt-title"><span id="ikt-error-title"></span></div>' +
          '<div class="ikt-error-body"><span class="ikt-stop" aria-hidden="true">×</span>' +
          '<p id="ikt-error-text"></p></div><button type="button" class="ikt-ok">OK</button>';
        dialog.querySelector('#ikt-error-title').textContent = title;
        dialog.querySelector('#ikt-error-text').textContent = text;
        dialog.querySelector('.ikt-ok').addEventListener('click', () => dialog.close());
        dialog.addEventListener('close', () => {
          dialog.remove();
          done();
        });
        document.body.append(dialog);
        dialog.showModal();
        dialog.querySelector('.ikt-ok').focus();
        windowShown();
      });
    },

    // A text's width in a font, as the canvas measures it with the page's faces.
    textWidth(pixels, bold, text) {
      if (!api.canvas) api.canvas = document.createElement('canvas').getContext('2d');
      api.canvas.font = `${bold ? 700 : 400} ${pixels}px Tahoma`;
      return Math.ceil(api.canvas.measureText(text).width);
    },
    // Both faces of Tahoma, loaded before anything is measured.
    async loadFonts() {
      if (typeof document === 'undefined' || !document.fonts) return false;
      const faces = await Promise.all([
        document.fonts.load('400 13px Tahoma', 'Áé'),
        document.fonts.load('700 13px Tahoma', 'Áé'),
      ]);
      return faces.every((found) => found.length > 0);
    },
    // For tests in the page: the part behind a number, and its number from an element.
    part: (id) => parts.get(id),
    idOf(element) {
      const part = partOf(element);
      return part ? part.id : 0;
    },
  };
  return api;
})();
if (typeof window !== 'undefined') window.IktDom = IktDom;
